#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/ray_tests.h"
#include "engine/render/mesh.h"

namespace engine {

/// What colliders derive from a mesh, each made when first needed. All who use one mesh share it,
/// whatever their scale, and it keeps the mesh alive.
class MeshForms {
public:
    struct Hull {
        std::vector<Vec3> corners;
        std::vector<Plane> sides;

        /// Its sides then enclose nothing.
        bool IsFlat() const { return sides.size() < 4; }
    };

    /// Null for a mesh without triangles, or none.
    static std::shared_ptr<MeshForms> Of(const std::shared_ptr<const Mesh>& mesh);

    explicit MeshForms(std::shared_ptr<const Mesh> mesh) : mesh_(std::move(mesh)) {}

    btBvhTriangleMeshShape& Tree();
    const Hull& GetHull();

    /// The first front face between two points; its distance is a share of the way.
    std::optional<Entry> Pierce(const Vec3& from, const Vec3& to);

private:
    std::shared_ptr<const Mesh> mesh_;
    btTriangleIndexVertexArray triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> tree_;
    std::optional<Hull> hull_;
};

}  // namespace engine
