#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// Draws a rigid mesh where its object is. `mesh` may be null.
class MeshRenderer final : public Renderer {
public:
    static void Describe(Description<MeshRenderer>& type);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    std::shared_ptr<Mesh> mesh;
};

/// Draws a mesh that follows `bones`, wherever its own object is. `mesh` may be null.
class SkinnedRenderer final : public Renderer {
public:
    static void Describe(Description<SkinnedRenderer>& type);

    /// Follows the pose.
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    /// For each of the mesh's bind poses, from the mesh's space to the world in the present pose.
    std::vector<Mat4> BoneMatrices() const;

    /// The mesh's vertices in the world, in the present pose.
    void Skin(std::vector<Vec3>& positions) const;

    std::shared_ptr<Mesh> mesh;

    /// In the order of the mesh's bind poses; may be replaced at any time. The vertices of a bone
    /// that is missing stay with this object.
    std::vector<Ref<SceneObject>> bones;

private:
    /// Which object, in which of its world poses.
    struct PoseStamp {
        Lifetime object;
        std::uint32_t version = 0;

        friend bool operator==(const PoseStamp&, const PoseStamp&) = default;
    };

    const SceneObject* Bone(std::size_t index) const;

    /// Stamps the poses that the bounds follow, and tells whether they are those of the last time.
    bool KeepsItsPose() const;

    std::vector<Mat4> submitted_;

    /// The bounds as last taken, with the mesh and the poses, of this object and then of each
    /// bone, that they were taken from. Several cameras ask each frame, and a still animal for
    /// many frames.
    mutable Bounds bounds_;
    mutable const Mesh* boundsMesh_ = nullptr;
    mutable std::vector<PoseStamp> boundsPoses_;
};

}  // namespace engine
