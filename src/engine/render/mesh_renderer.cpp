/*
 * Turns rigid and skinned meshes into draws, one for each material slot, and works out their world
 * bounds. For a skinned mesh, one set of matrices leads from the mesh's space straight to the
 * world, and both drawing and skinning on the CPU use it. Its bounds are joined from the boxes of
 * its bones and kept until a pose, the mesh or the number of bones changes.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

/// Slots beyond the last submesh draw that one again, which is how a coat is layered on.
void SubmitSlots(DrawList& list, const Renderer& renderer, const Mesh& mesh,
                 std::span<const Mat4> skin) {
    // The materials set the number of draws. Two submeshes with three materials draw 0, 1 and 1;
    // with one material, only submesh 0 is drawn.
    for (int slot = 0; slot < std::ssize(renderer.materials); ++slot) {
        list.Add({.mesh = &mesh,
                  .submesh = std::min(slot, mesh.SubmeshCount() - 1),
                  .material = renderer.materials[slot].get(),
                  .toWorld = renderer.Object().LocalToWorld(),
                  .skin = skin});
    }
}

bool HasSkin(const Mesh& mesh) {
    return !mesh.Data().boneWeights.empty() && !mesh.Data().bindPoses.empty();
}

}  // namespace

void MeshRenderer::Describe(Description<MeshRenderer>& type) {
    type.Inherit<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(Object().LocalToWorld()) : Bounds();
}

void MeshRenderer::Submit(DrawList& list) {
    if (mesh) SubmitSlots(list, *this, *mesh, {});
}

void SkinnedRenderer::Describe(Description<SkinnedRenderer>& type) {
    type.Inherit<Renderer>()
        .Field("mesh", &SkinnedRenderer::mesh)
        .Field("bones", &SkinnedRenderer::bones);
}

const SceneObject* SkinnedRenderer::Bone(std::size_t index) const {
    return index < bones.size() ? bones[index].Get() : nullptr;
}

bool SkinnedRenderer::KeepsItsPose() const {
    // Place 0 is for this object and bone n has place n + 1, hence one stamp more than there are
    // bones.
    bool kept = boundsMesh_ == mesh.get() && boundsPoses_.size() == bones.size() + 1;
    boundsMesh_ = mesh.get();
    boundsPoses_.resize(bones.size() + 1);
    const auto stamp = [&](std::size_t place, const SceneObject* object) {
        const PoseStamp now =
            object ? PoseStamp{object->GetLifetime(), object->PoseVersion()} : PoseStamp{};
        // Only the comparison is skipped once something differs. Each stamp is still written, so
        // that the next call compares with the present poses.
        kept = kept && boundsPoses_[place] == now;
        boundsPoses_[place] = now;
    };
    stamp(0, &Object());
    for (std::size_t index = 0; index < bones.size(); ++index) stamp(index + 1, Bone(index));
    return kept;
}

Bounds SkinnedRenderer::WorldBounds() const {
    if (!mesh) return {};
    const Bounds resting = mesh->LocalBounds().Transformed(Object().LocalToWorld());
    if (!HasSkin(*mesh)) return resting;
    // The call records the new poses, so whenever it returns false `bounds_` must be worked out
    // afresh. Calling it anywhere else would leave old bounds that pass for current ones.
    if (KeepsItsPose()) return bounds_;

    // A vertex is a blend of where its bones would each put it, so it lies within their boxes.
    bounds_ = Bounds();
    const std::vector<Bounds>& boxes = mesh->BoneBounds();
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const SceneObject* bone = Bone(index);
        // Vertices of a missing bone stay with this object, and the box of the whole resting mesh
        // is sure to hold them.
        bounds_.Add(bone ? boxes[index].Transformed(bone->LocalToWorld()) : resting);
    }
    return bounds_;
}

std::vector<Mat4> SkinnedRenderer::BoneMatrices() const {
    if (!mesh || !HasSkin(*mesh)) return {};
    std::vector<Mat4> matrices = mesh->Data().bindPoses;
    for (std::size_t index = 0; index < matrices.size(); ++index) {
        const SceneObject* bone = Bone(index);
        // The bind pose applies first, taking a vertex into the bone's space, and the bone then
        // takes it to the world. Without a bone, the object's own matrix does the whole way and
        // the bind pose is left out.
        matrices[index] = bone ? bone->LocalToWorld() * matrices[index] : Object().LocalToWorld();
    }
    return matrices;
}

void SkinnedRenderer::Skin(std::vector<Vec3>& positions) const {
    if (!mesh) return positions.clear();
    positions = mesh->Data().positions;
    const std::vector<Mat4> matrices = BoneMatrices();
    // No matrices means no skin, so the mesh moves rigidly with its object.
    if (matrices.empty()) {
        for (Vec3& position : positions) position = Object().PointToWorld(position);
        return;
    }
    for (std::size_t vertex = 0; vertex < positions.size(); ++vertex) {
        const BoneWeights& influences = mesh->Data().boneWeights[vertex];
        Vec3 blended(0);
        for (glm::length_t place = 0; place < 4; ++place) {
            const float weight = influences.weights[place];
            if (weight <= 0) continue;
            blended +=
                weight * TransformPoint(matrices[influences.bones[place]], positions[vertex]);
        }
        // Stored only after the loop, because each influence starts from the resting position. The
        // weights add up to 1, so no division is needed.
        positions[vertex] = blended;
    }
}

void SkinnedRenderer::Submit(DrawList& list) {
    // `SubmitSlots` takes only a view of the matrices, so they live in a member that outlasts this
    // call. The next `Submit` replaces them.
    submitted_ = BoneMatrices();
    if (mesh) SubmitSlots(list, *this, *mesh, submitted_);
}

}  // namespace engine
