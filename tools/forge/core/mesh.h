#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "forge/core/math.h"

namespace forge {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec4 color{1};  ///< Clamped to 0..1 in the file.
    Vec2 uv{0};     ///< v = 0 is the picture's top row.
    Vec2 uv2{0};
    glm::ivec4 bones{0};  ///< Places in `Skin::bones`.
    Vec4 weights{1, 0, 0, 0};
};

/// A vertex part of the way from `a` to `b`, following the four strongest bones of the two.
Vertex Blend(const Vertex& a, const Vertex& b, float t);

/// Binds `vertex` to the four strongest of `weightOfBone`, scaled to sum to 1.
void SetWeights(Vertex& vertex, const std::vector<float>& weightOfBone);

/// Triangles under construction. For a triangle ABC, cross(B - A, C - A) points outward.
///
/// The editing operations return the mesh, so that they chain.
struct Mesh {
    using Index = std::uint32_t;

    Index Add(const Vertex& vertex);
    void AddTriangle(Index a, Index b, Index c);
    void AddQuad(Index a, Index b, Index c, Index d);
    /// Joins `rows` x `columns` vertices, stored row by row from `first`. They face along
    /// cross(towards the next column, towards the next row).
    void AddGrid(Index first, int rows, int columns);

    Mesh& Append(const Mesh& other);
    Mesh& Append(Mesh other, const Mat4& transform);
    /// A mirroring transform leaves the triangles facing outward.
    Mesh& Transform(const Mat4& transform);
    Mesh& Move(Vec3 offset);
    /// Turns the surface inside out.
    Mesh& Flip();
    Mesh& Paint(Vec4 color);
    Mesh& Paint(Vec3 color) { return Paint(Vec4(color, 1)); }
    /// Makes every vertex follow one bone.
    Mesh& Bind(int bone);

    /// Averages the faces around each position, also across seams of the texture.
    Mesh& SmoothNormals();
    /// Like `SmoothNormals`, but edges sharper than `degrees` stay hard; 0 gives flat facets.
    Mesh& CreaseNormals(float degrees);

    /// Halves each edge for which `shouldSplit` holds, leaving no cracks. `settle`, if given, may
    /// adjust each new vertex, for one to move it back onto a curved surface.
    Mesh& SplitEdges(const std::function<bool(const Vertex&, const Vertex&)>& shouldSplit,
                     const std::function<void(Vertex&)>& settle = {});
    /// Collapses edges until about `triangleCount` remain. The error is judged on positions put
    /// through `magnify`, if given: what it enlarges keeps more detail.
    Mesh& Simplify(std::size_t triangleCount, const std::function<Vec3(Vec3)>& magnify = {});
    /// Merges identical vertices and drops unused ones, keeping the triangles' order.
    Mesh& Weld();
    /// Welds, then reorders the triangles for the vertex cache. Not for sorted transparency.
    Mesh& Optimize();

    std::size_t TriangleCount() const { return indices.size() / 3; }
    Bounds Measure() const;

    std::vector<Vertex> vertices;
    std::vector<Index> indices;
};

/// A lighter list of a mesh's triangles over the same vertices, for when it is small on screen.
struct Level {
    std::vector<Mesh::Index> indices;
    /// The most that its surface strays from the full mesh's, in the mesh's units.
    float error = 0;
};

/// Levels with about each share of the mesh's triangles, from the largest share down. A share that
/// cannot be reached without straying far, or that saves little over the level before, is left
/// out. The triangles all of whose corners `keeps` holds for stay as they are in every level, for
/// thin parts that simplifying would drop.
std::vector<Level> MakeLevels(const Mesh& mesh, std::span<const float> shares,
                              const std::function<bool(const Vertex&)>& keeps = {});

}  // namespace forge
