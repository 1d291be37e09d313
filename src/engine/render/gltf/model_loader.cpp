/*
 * Turns a glTF document into a tree of scene objects in two passes. The first walks the scene's
 * nodes from the roots down, creating and posing an object for each and noting that object and its
 * path under the node's index. The second gives those objects their renderers, whose bones may sit
 * anywhere in the tree and so must exist already. Animations come last, as clips read with the
 * noted paths. A mesh asked for alone is taken from the finished model.
 */
#include "engine/render/gltf/model_loader.h"

#include "engine/animation/clip_player.h"
#include "engine/render/gltf/clip_reader.h"
#include "engine/render/gltf/material_reader.h"
#include "engine/render/gltf/mesh_reader.h"
#include "engine/render/mesh_renderer.h"

namespace engine::gltf {
namespace {

// Roots count as depth 0, so a node at 200 still loads and one at 201 fails. The bound keeps a
// long chain of children from exhausting the stack in AddObject.
constexpr int kDeepest = 200;

class ModelBuilder {
public:
    explicit ModelBuilder(const ResourceFile& file)
        : document_(file),
          model_(document_.Model()),
          materials_(document_),
          objects_(model_.nodes.size()),
          paths_(model_.nodes.size()) {}

    std::unique_ptr<SceneObject> Build() {
        const std::string& path = document_.File().path;
        auto root = std::make_unique<SceneObject>(path.substr(path.rfind('/') + 1));
        const auto& scene = document_.At(model_.scenes, std::max(model_.defaultScene, 0), "scene");
        for (const int node : scene.nodes) AddObject(node, *root, "", 0);

        // Only now is every bone there.
        for (std::size_t node = 0; node < objects_.size(); ++node) {
            if (objects_[node]) Furnish(*objects_[node], model_.nodes[node]);
        }
        for (const tinygltf::Animation& animation : model_.animations) {
            root->GetOrAddComponent<ClipPlayer>().AddClip(ReadClip(document_, animation, paths_));
        }
        return root;
    }

private:
    [[noreturn]] void Fail(const tinygltf::Node& node, std::string_view complaint) const {
        document_.File().Fail(fmt::format("the node \"{}\" {}", node.name, complaint));
    }

    void AddObject(int index, SceneObject& parent, const std::string& parentPath, int depth) {
        const tinygltf::Node& node = document_.At(model_.nodes, index, "node");
        // A cycle, or a child with two parents, would come here again; failing ends the recursion
        // and keeps one object and one path for a node.
        if (objects_[index]) Fail(node, "is in the tree twice");
        if (depth > kDeepest) Fail(node, "lies too deep");

        // Slashes separate the names in a path, so a node's own must go: "Arm/L" under "Hips" gets
        // the path "Hips/Arm_L".
        SceneObject& object = parent.AddChild(node.name.empty() ? fmt::format("Node{}", index)
                                                                : ReplaceAll(node.name, "/", "_"));
        const std::string path = parentPath + object.name;
        objects_[index] = &object;
        paths_[index] = path;
        Pose(object, node);

        // Children inherit the layer, so it is set before they come.
        const DataNode& extras = extras_[&object] =
            document_.Extras(node.extras_json_string, node.name);
        if (const DataNode* layer = extras.Find("layer")) object.SetLayer(ReadLayer(*layer));
        object.tag = extras.Get("tag", object.tag);
        object.SetActive(extras.Get("active", true));
        for (const int child : node.children) AddObject(child, object, path + "/", depth + 1);
    }

    template <class T>
    T Numbers(const tinygltf::Node& node, const std::vector<double>& numbers, T value) const {
        if (numbers.empty()) return value;
        const std::span<float> slots(reinterpret_cast<float*>(&value),
                                     sizeof(T) / sizeof(float[1]));
        // NaN fails this comparison too, so neither it nor infinities nor doubles beyond a float's
        // range reach the narrowing copy below.
        const auto fits = [](double number) {
            return std::abs(number) <= std::numeric_limits<float>::max();
        };
        if (numbers.size() != slots.size() || !std::ranges::all_of(numbers, fits)) {
            Fail(node, "has a faulty pose");
        }
        std::ranges::copy(numbers, slots.begin());
        return value;
    }

    void Pose(SceneObject& object, const tinygltf::Node& node) const {
        if (node.matrix.empty()) {
            // glTF stores a rotation as x, y, z, w, while Quat takes w first; the default is no
            // turn.
            const Vec4 turn = Mirrored(Numbers(node, node.rotation, Vec4(0, 0, 0, 1)));
            object.SetLocalPose(Mirrored(Numbers(node, node.translation, Vec3(0))),
                                glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)),
                                Numbers(node, node.scale, Vec3(1)));
            return;
        }
        const Mat4 matrix = Mirrored(Numbers(node, node.matrix, Mat4(1)));
        const Mat3 axes(matrix);
        Vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
        // A rotation cannot mirror, so a negative determinant goes into the scale. It goes to x
        // because LookRotation below is given only z and y: columns (-2, 0, 0), (0, 3, 0), (0, 0,
        // 1) have the determinant -6 and give the scale (-2, 3, 1) with no turn.
        if (glm::determinant(axes) < 0) scale.x = -scale.x;
        object.SetLocalPose(Vec3(matrix[3]), LookRotation(axes[2], axes[1]), scale);
    }

    void Furnish(SceneObject& object, const tinygltf::Node& node) {
        if (node.mesh < 0) return;
        const tinygltf::Mesh& mesh = document_.At(model_.meshes, node.mesh, "mesh");
        Renderer& renderer = AddRenderer(object, node, mesh);
        // Lighter levels are no submeshes of their own, so a material for one would shift those
        // after it onto the wrong submesh.
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            if (LevelOf(document_, primitive) == 0) {
                renderer.materials.push_back(materials_.Get(primitive.material));
            }
        }

        // Extras that are none of a renderer's fields are the object's, or some other tool's.
        const DataNode& extras = extras_[&object];
        renderer.SetEnabled(extras.Get("visible", true));
        for (const auto& [key, value] : extras.Entries()) {
            const FieldInfo* field = TypeOf<Renderer>().FindField(key);
            if (field) field->read(&renderer, value, nullptr);
        }
    }

    Renderer& AddRenderer(SceneObject& object, const tinygltf::Node& node,
                          const tinygltf::Mesh& source) {
        const tinygltf::Skin* skin =
            node.skin < 0 ? nullptr : &document_.At(model_.skins, node.skin, "skin");
        // This refers to the map's own slot, null at first, so filling it below keeps the mesh for
        // later nodes. Two rigid nodes with mesh 2 share the key {2, -1}; with skin 0 the key is
        // {2, 0} and the mesh is read separately.
        std::shared_ptr<Mesh>& mesh = meshes_[{node.mesh, node.skin}];
        if (!mesh) {
            mesh = std::make_shared<Mesh>(ReadMesh(document_, source, skin));
            mesh->path = source.name;
        }
        if (!skin) {
            auto& rigid = object.AddComponent<MeshRenderer>();
            rigid.mesh = mesh;
            return rigid;
        }

        auto& skinned = object.AddComponent<SkinnedRenderer>();
        skinned.mesh = mesh;
        // Bones keep the order of the skin's joints, since a glTF vertex names its joints by their
        // place in that list.
        for (const int joint : skin->joints) {
            SceneObject* bone = document_.At(objects_, joint, "node");
            if (!bone) Fail(node, "follows a bone that is not in the scene");
            skinned.bones.emplace_back(bone);
        }
        return skinned;
    }

    const Document document_;
    const tinygltf::Model& model_;
    MaterialReader materials_;

    // By node; null and none for those outside the scene.
    std::vector<SceneObject*> objects_;
    std::vector<std::optional<std::string>> paths_;

    std::map<const SceneObject*, DataNode> extras_;

    /// By mesh and skin, for a mesh carries its skin's bind poses.
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> meshes_;
};

}  // namespace

std::shared_ptr<Template> LoadModel(const ResourceFile& file) {
    return std::make_shared<Template>(ModelBuilder(file).Build());
}

std::shared_ptr<Mesh> LoadFirstMesh(const ResourceFile& file) {
    // Going through the template shares its mesh rather than keeping a second copy.
    const auto model = Resources::Get().Require<Template>(DataNode(file.path, file.name, 1));
    SceneObject& root = model->Root();
    // The returned pointer shares ownership, so the mesh stays alive even if the model is let go
    // of.
    if (auto* rigid = root.GetComponentInChildren<MeshRenderer>(Search::All)) return rigid->mesh;
    if (auto* soft = root.GetComponentInChildren<SkinnedRenderer>(Search::All)) return soft->mesh;
    file.Fail("has no mesh");
}

}  // namespace engine::gltf
