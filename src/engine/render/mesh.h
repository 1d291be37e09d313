#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/resources/resources.h"

namespace engine {

/// The most bones that one mesh may be bound to.
inline constexpr int kMostBones = 64;

/// The bones that move a vertex. Unused places have weight 0; the weights add up to 1.
struct BoneWeights {
    glm::u8vec4 bones{0};
    Vec4 weights{0};
};

/// A run of a mesh's indices that one material draws.
struct Submesh {
    std::size_t first = 0;
    std::size_t count = 0;
};

/// A lighter list of triangles over the same vertices, drawn in place of the full one where the
/// mesh is small on screen. Only cameras use it: whatever reads the mesh on the CPU sees the whole.
struct MeshLevel {
    /// How far its surface may stray from the full mesh's, in the mesh's units.
    float error = 0;
    std::vector<std::uint32_t> indices;

    /// One run of `indices` for each of the mesh's submeshes, in the same order.
    std::vector<Submesh> submeshes;
};

/// Triangles, which face the side that cross(B - A, C - A) points to.
///
/// Each list of vertex values is either empty or as long as `positions`.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Vec2> uvs2;
    std::vector<Color> colors;
    std::vector<BoneWeights> boneWeights;
    std::vector<std::uint32_t> indices;

    /// None means that all the indices are one submesh.
    std::vector<Submesh> submeshes;

    /// For each bone, from the mesh's space to the bone's.
    std::vector<Mat4> bindPoses;

    /// From the finest to the coarsest, each with a larger error than the one before.
    std::vector<MeshLevel> levels;

    /// Empties every list but keeps its memory, for meshes that are rebuilt each frame.
    void Clear();

    /// Adds the two triangles of the quad whose corners are the four vertices from `first` on, in
    /// clockwise order as seen from the front.
    void AddQuadIndices(std::uint32_t first);
};

/// Geometry that can be drawn, and read on the CPU. Shared by whoever shows it.
class Mesh : public Resource, public Tracked {
public:
    /// A few neighbouring triangles and the box round them.
    struct Cluster {
        Submesh run;
        Bounds bounds;
    };

    Mesh() = default;
    explicit Mesh(MeshData data) : data_(std::move(data)) {}

    /// The shapes "Quad" (facing -z), "Cube" and "Sphere", each one unit across; null for any other
    /// name.
    static std::shared_ptr<Mesh> Shape(std::string_view name);

    const MeshData& Data() const { return data_; }

    /// The data, to be changed at once; it is sent to the GPU again at the next draw.
    MeshData& Edit();

    /// Counts the calls to `Edit`.
    int Revision() const { return revision_; }

    int SubmeshCount() const { return std::max(static_cast<int>(data_.submeshes.size()), 1); }
    Submesh GetSubmesh(int index) const;
    std::span<const std::uint32_t> Indices(const Submesh& run) const {
        return std::span(data_.indices).subspan(run.first, run.count);
    }

    /// Level 0 is the full mesh, and level n the levels' (n - 1)th.
    int LevelCount() const { return static_cast<int>(data_.levels.size()) + 1; }

    /// The coarsest level whose error is at most `error`, in the mesh's units.
    int LevelWithin(float error) const;

    /// The run of that level's indices that draws the submesh.
    Submesh GetSubmesh(int index, int level) const;

    /// These three are worked out when first asked for.
    const Bounds& LocalBounds() const;

    /// For each bone, the box in its own space round the vertices that it moves.
    const std::vector<Bounds>& BoneBounds() const;
    const std::vector<Cluster>& Clusters(int submesh) const;

private:
    MeshData data_;
    int revision_ = 0;
    mutable std::optional<Bounds> bounds_;
    mutable std::vector<Bounds> boneBounds_;
    mutable std::vector<std::vector<Cluster>> clusters_;
};

/// A sphere round the origin, facing outwards. u runs from +z towards +x, v from the top down.
MeshData MakeSphere(float radius, int rings);

/// The name of a shape, or the path of a model, whose first mesh is meant.
template <>
struct Codec<std::shared_ptr<Mesh>> {
    static void Read(std::shared_ptr<Mesh>& value, const DataNode& node, const Linker*);
};

}  // namespace engine
