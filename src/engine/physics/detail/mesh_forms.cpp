/*
 * Derives a triangle tree and a convex hull from a mesh and shares them among the colliders that
 * use it. Of finds or makes the shared object; Tree and GetHull build their part on the first call
 * and return the stored one afterwards. Pierce casts a segment through the tree in the mesh's own
 * space, so no scale enters here.
 */
#include "engine/physics/detail/mesh_forms.h"

#include <unordered_map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/detail/conversions.h"

namespace engine {
namespace {

struct NearestFace final : btTriangleRaycastCallback {
    NearestFace(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

    btScalar reportHit(const btVector3& normal, btScalar share, int, int) override {
        entry = {share, FromBullet(normal)};
        // The returned share becomes the new limit, so a later report can only be nearer and the
        // last entry is the nearest.
        return share;
    }

    std::optional<Entry> entry;
};

// Adds up the cross products of a fan of triangles around the first corner. The sum is twice the
// face's area along its normal, so it is not of unit length; large triangles outweigh slivers in
// its direction.
Plane PlaneOfFace(const std::vector<Vec3>& corners, const btConvexHullComputer::Edge& first) {
    const Vec3& pivot = corners[first.getSourceVertex()];
    Vec3 area(0);
    for (auto* edge = first.getNextEdgeOfFace(); edge != &first; edge = edge->getNextEdgeOfFace()) {
        area += glm::cross(corners[edge->getSourceVertex()] - pivot,
                           corners[edge->getTargetVertex()] - pivot);
    }

    // The sliver of a face has no reliable direction, so the plane is pushed out past every corner.
    Plane plane{area, glm::dot(area, pivot)};
    for (const Vec3& corner : corners)
        plane.offset = std::max(plane.offset, glm::dot(area, corner));
    return plane;
}

}  // namespace

std::shared_ptr<MeshForms> MeshForms::Of(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || mesh->Data().indices.size() < 3) return nullptr;

    // Weak pointers let the forms go with their last user. While an entry is alive its forms hold
    // the mesh, so no other mesh can take the same address.
    static std::unordered_map<const Mesh*, std::weak_ptr<MeshForms>> inUse;
    std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<MeshForms> forms = inUse[mesh.get()].lock();
    if (!forms) inUse[mesh.get()] = forms = std::make_shared<MeshForms>(mesh);
    return forms;
}

btBvhTriangleMeshShape& MeshForms::Tree() {
    if (tree_) return *tree_;

    const MeshData& data = mesh_->Data();
    btIndexedMesh view;
    view.m_numTriangles = static_cast<int>(data.indices.size() / 3);
    // The library reads the mesh's arrays in place, so they must not move or change while the tree
    // exists.
    view.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data.indices.data());
    view.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    view.m_numVertices = static_cast<int>(data.positions.size());
    view.m_vertexBase = reinterpret_cast<const unsigned char*>(data.positions.data());
    view.m_vertexStride = sizeof(Vec3);
    triangles_.addIndexedMesh(view);
    // Must be set before the tree is made, whose constructor would otherwise go through the
    // vertices for the bounds.
    triangles_.setPremadeAabb(ToBullet(mesh_->LocalBounds().min),
                              ToBullet(mesh_->LocalBounds().max));
    tree_ = std::make_unique<btBvhTriangleMeshShape>(&triangles_, true);
    return *tree_;
}

const MeshForms::Hull& MeshForms::GetHull() {
    if (hull_) return *hull_;

    const std::vector<Vec3>& points = mesh_->Data().positions;
    btConvexHullComputer wrap;
    // The last two zeros ask for no shrinking. At least one position is required, as the address
    // of the first is taken.
    wrap.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    Hull& hull = hull_.emplace(Hull{});
    for (int i = 0; i < wrap.vertices.size(); ++i) {
        hull.corners.push_back(FromBullet(wrap.vertices[i]));
    }
    for (int i = 0; i < wrap.faces.size(); ++i) {
        hull.sides.push_back(PlaneOfFace(hull.corners, wrap.edges[wrap.faces[i]]));
    }
    return hull;
}

std::optional<Entry> MeshForms::Pierce(const Vec3& from, const Vec3& to) {
    NearestFace nearest(ToBullet(from), ToBullet(to));
    Tree().performRaycast(&nearest, ToBullet(from), ToBullet(to));
    return nearest.entry;
}

}  // namespace engine
