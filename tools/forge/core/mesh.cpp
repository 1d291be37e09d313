#include "forge/core/mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

#include <meshoptimizer.h>

namespace forge {
namespace {

using Index = Mesh::Index;

/// Positions closer than this share a normal.
constexpr float kSeamWidth = 1e-5f;
/// The share of a mesh's size by which a level of detail may move its surface.
constexpr float kMostLevelError = 0.05f;
/// A level must have at most this share of the indices of the level before it.
constexpr float kLeastLevelSaving = 0.8f;
/// The share of a mesh's size by which simplifying may move its surface.
constexpr float kMostSimplifyError = 0.1f;

/// For each vertex, a number that it shares with the others at the same position.
std::vector<Index> GroupByPosition(const std::vector<Vertex>& vertices) {
    std::vector<Vec3> snapped;
    snapped.reserve(vertices.size());
    // Adding zero turns -0 into 0, which matters as the bytes are compared.
    for (const Vertex& vertex : vertices) {
        snapped.push_back(glm::round(vertex.position / kSeamWidth) + 0.0f);
    }
    std::vector<Index> groups(vertices.size());
    meshopt_generateVertexRemap(groups.data(), nullptr, snapped.size(), snapped.data(),
                                snapped.size(), sizeof(Vec3));
    return groups;
}

/// The normal of the triangle that `indices[corner]` belongs to, as long as that corner is wide,
/// so that a vertex's normal does not depend on how the faces around it are cut up.
Vec3 CornerNormal(const Mesh& mesh, std::size_t corner) {
    const std::size_t first = corner - corner % 3;
    const auto at = [&](std::size_t step) {
        return mesh.vertices[mesh.indices[first + (corner + step) % 3]].position;
    };
    const Vec3 along = at(1) - at(0);
    const Vec3 across = at(2) - at(0);
    const Vec3 normal = glm::cross(along, across);
    const float area = glm::length(normal);
    const float longest = std::max(glm::length(along), glm::length(across));
    if (area <= longest * kSeamWidth / 10) return Vec3(0);
    return normal / area * std::atan2(area, glm::dot(along, across));
}

}  // namespace

Vertex Blend(const Vertex& a, const Vertex& b, float t) {
    Vertex blend{glm::mix(a.position, b.position, t), Direction(glm::mix(a.normal, b.normal, t)),
                 glm::mix(a.color, b.color, t), glm::mix(a.uv, b.uv, t), glm::mix(a.uv2, b.uv2, t)};
    const glm::ivec4 highest = glm::max(a.bones, b.bones);
    std::vector<float> weights(std::max({highest.x, highest.y, highest.z, highest.w}) + 1);
    for (int slot = 0; slot < 4; ++slot) {
        weights[a.bones[slot]] += a.weights[slot] * (1 - t);
        weights[b.bones[slot]] += b.weights[slot] * t;
    }
    SetWeights(blend, weights);
    return blend;
}

void SetWeights(Vertex& vertex, const std::vector<float>& weightOfBone) {
    std::vector<int> order(weightOfBone.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return weightOfBone[a] > weightOfBone[b]; });
    order.resize(std::min<std::size_t>(order.size(), 4));

    vertex.bones = glm::ivec4(0);
    vertex.weights = Vec4(0);
    for (int slot = 0; slot < std::ssize(order); ++slot) {
        vertex.bones[slot] = order[slot];
        vertex.weights[slot] = std::max(weightOfBone[order[slot]], 0.0f);
    }
    const float sum = glm::dot(vertex.weights, Vec4(1));
    vertex.weights = sum > 0 ? vertex.weights / sum : Vec4(1, 0, 0, 0);
}

Index Mesh::Add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<Index>(vertices.size() - 1);
}

void Mesh::AddTriangle(Index a, Index b, Index c) {
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddQuad(Index a, Index b, Index c, Index d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Mesh::AddGrid(Index first, int rows, int columns) {
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const Index corner = first + row * columns + column;
            AddQuad(corner, corner + 1, corner + columns + 1, corner + columns);
        }
    }
}

Mesh& Mesh::Append(const Mesh& other) {
    if (&other == this) return Append(Mesh(other));
    const auto first = static_cast<Index>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const Index index : other.indices) indices.push_back(first + index);
    return *this;
}

Mesh& Mesh::Append(Mesh other, const Mat4& transform) {
    return Append(other.Transform(transform));
}

Mesh& Mesh::Transform(const Mat4& transform) {
    const glm::mat3 linear(transform);
    const bool mirrors = glm::determinant(linear) < 0;
    if (mirrors) Flip();

    // The cofactors carry normals as the inverse transpose does, and survive a scale of zero. They
    // also reverse under a mirror, which undoes what Flip did to the normals.
    const glm::mat3 cofactors(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                              glm::cross(linear[0], linear[1]));
    for (Vertex& vertex : vertices) {
        vertex.position = TransformPoint(transform, vertex.position);
        vertex.normal = Direction(cofactors * vertex.normal);
    }
    return *this;
}

Mesh& Mesh::Move(Vec3 offset) {
    for (Vertex& vertex : vertices) vertex.position += offset;
    return *this;
}

Mesh& Mesh::Flip() {
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    return *this;
}

Mesh& Mesh::Paint(Vec4 color) {
    for (Vertex& vertex : vertices) vertex.color = color;
    return *this;
}

Mesh& Mesh::Bind(int bone) {
    for (Vertex& vertex : vertices) {
        vertex.bones = {bone, 0, 0, 0};
        vertex.weights = {1, 0, 0, 0};
    }
    return *this;
}

Mesh& Mesh::SmoothNormals() {
    const std::vector<Index> groups = GroupByPosition(vertices);
    std::vector<Vec3> sums(vertices.size(), Vec3(0));
    for (std::size_t corner = 0; corner < indices.size(); ++corner) {
        sums[groups[indices[corner]]] += CornerNormal(*this, corner);
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].normal = Direction(sums[groups[i]]);
    }
    return *this;
}

Mesh& Mesh::CreaseNormals(float degrees) {
    const std::vector<Index> groups = GroupByPosition(vertices);
    std::vector<std::vector<Vec3>> normalsAround(vertices.size());
    for (std::size_t corner = 0; corner < indices.size(); ++corner) {
        normalsAround[groups[indices[corner]]].push_back(CornerNormal(*this, corner));
    }

    const float leastAgreement = std::cos(glm::radians(degrees)) - 1e-4f;
    Mesh creased;
    for (std::size_t corner = 0; corner < indices.size(); ++corner) {
        const Vec3 own = Direction(CornerNormal(*this, corner));
        Vec3 sum(0);
        for (const Vec3& other : normalsAround[groups[indices[corner]]]) {
            if (glm::dot(own, Direction(other)) >= leastAgreement) sum += other;
        }
        Vertex vertex = vertices[indices[corner]];
        vertex.normal = Direction(sum);
        creased.indices.push_back(creased.Add(vertex));
    }
    *this = std::move(creased);
    return Weld();
}

Mesh& Mesh::SplitEdges(const std::function<bool(const Vertex&, const Vertex&)>& shouldSplit,
                       const std::function<void(Vertex&)>& settle) {
    constexpr Index kWhole = ~Index{0};
    const std::size_t oldCount = vertices.size();
    std::map<std::pair<Index, Index>, Index> middles;
    const auto middleOf = [&](Index a, Index b) {
        if (a > b) std::swap(a, b);
        if (b >= oldCount) return kWhole;
        const auto [entry, isNew] = middles.try_emplace({a, b}, kWhole);
        if (isNew && shouldSplit(vertices[a], vertices[b])) {
            entry->second = Add(Blend(vertices[a], vertices[b], 0.5f));
            if (settle) settle(vertices.back());
        }
        return entry->second;
    };

    const std::vector<Index> old = std::exchange(indices, {});
    for (std::size_t first = 0; first < old.size(); first += 3) {
        // Walk the outline, then clip off each corner that lies between two new vertices.
        std::vector<Index> outline;
        for (std::size_t side = 0; side < 3; ++side) {
            const Index corner = old[first + side];
            const Index before = middleOf(old[first + (side + 2) % 3], corner);
            const Index after = middleOf(corner, old[first + (side + 1) % 3]);
            if (before != kWhole && after != kWhole) {
                AddTriangle(before, corner, after);
            } else {
                outline.push_back(corner);
            }
            if (after != kWhole) outline.push_back(after);
        }
        // A fan from a new vertex has no slivers along the edge that it halves.
        std::rotate(outline.begin(), std::max_element(outline.begin(), outline.end()),
                    outline.end());
        for (std::size_t i = 2; i < outline.size(); ++i) {
            AddTriangle(outline[0], outline[i - 1], outline[i]);
        }
    }
    return *this;
}

Mesh& Mesh::Simplify(std::size_t triangleCount, const std::function<Vec3(Vec3)>& magnify) {
    if (TriangleCount() <= triangleCount) return *this;
    std::vector<Vec3> positions;
    positions.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        positions.push_back(magnify ? magnify(vertex.position) : vertex.position);
    }
    indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &positions[0].x,
                                    positions.size(), sizeof(Vec3), triangleCount * 3,
                                    kMostSimplifyError, 0, nullptr));
    return Optimize();
}

Mesh& Mesh::Weld() {
    if (indices.empty()) return *this = Mesh();
    std::vector<Index> remap(vertices.size());
    const std::size_t count =
        meshopt_generateVertexRemap(remap.data(), indices.data(), indices.size(), vertices.data(),
                                    vertices.size(), sizeof(Vertex));
    meshopt_remapIndexBuffer(indices.data(), indices.data(), indices.size(), remap.data());
    meshopt_remapVertexBuffer(vertices.data(), vertices.data(), vertices.size(), sizeof(Vertex),
                              remap.data());
    vertices.resize(count);
    return *this;
}

Mesh& Mesh::Optimize() {
    Weld();
    meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), vertices.size());
    return Weld();  // Welding also numbers the vertices in the order of their first use.
}

std::vector<Level> MakeLevels(Mesh& mesh, std::span<const float> shares) {
    if (mesh.indices.empty()) return {};
    // Each level is made from the full mesh, so that its error is measured against that.
    const float size =
        meshopt_simplifyScale(&mesh.vertices[0].position.x, mesh.vertices.size(), sizeof(Vertex));
    std::vector<Level> levels;
    std::size_t previous = mesh.indices.size();
    for (const float share : shares) {
        Level level{mesh.indices};
        const auto wanted =
            static_cast<std::size_t>(share * static_cast<float>(mesh.TriangleCount()));
        level.indices.resize(meshopt_simplify(level.indices.data(), mesh.indices.data(),
                                              mesh.indices.size(), &mesh.vertices[0].position.x,
                                              mesh.vertices.size(), sizeof(Vertex), wanted * 3,
                                              kMostLevelError, 0, &level.error));
        if (level.indices.empty() || level.indices.size() > previous * kLeastLevelSaving) continue;
        level.error *= size;
        meshopt_optimizeVertexCache(level.indices.data(), level.indices.data(),
                                    level.indices.size(), mesh.vertices.size());
        previous = level.indices.size();
        levels.push_back(std::move(level));
    }

    // Numbers the vertices in the order of their first use, coarsest level first.
    std::vector<Index> order;
    order.reserve(mesh.indices.size());
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        order.insert(order.end(), level->indices.begin(), level->indices.end());
    }
    order.insert(order.end(), mesh.indices.begin(), mesh.indices.end());
    std::vector<Index> remap(mesh.vertices.size());
    const std::size_t used = meshopt_optimizeVertexFetchRemap(remap.data(), order.data(),
                                                              order.size(), mesh.vertices.size());
    const auto renumber = [&](std::vector<Index>& indices) {
        meshopt_remapIndexBuffer(indices.data(), indices.data(), indices.size(), remap.data());
    };
    renumber(mesh.indices);
    for (Level& level : levels) renumber(level.indices);
    meshopt_remapVertexBuffer(mesh.vertices.data(), mesh.vertices.data(), mesh.vertices.size(),
                              sizeof(Vertex), remap.data());
    mesh.vertices.resize(used);
    return levels;
}

Bounds Mesh::Measure() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
    return bounds;
}

}  // namespace forge
