#include "forge/core/mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <tuple>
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

/// The triangles all of whose corners `keeps` holds for, and then the others.
std::pair<std::vector<Index>, std::vector<Index>> Split(
    const Mesh& mesh, const std::function<bool(const Vertex&)>& keeps) {
    std::pair<std::vector<Index>, std::vector<Index>> split;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const Index* corners = &mesh.indices[first];
        const bool isKept = keeps && std::all_of(corners, corners + 3, [&](Index corner) {
                                return keeps(mesh.vertices[corner]);
                            });
        auto& side = isKept ? split.first : split.second;
        side.insert(side.end(), corners, corners + 3);
    }
    return split;
}

/// From a point to the nearest point of the triangle ABC.
float DistanceToTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 normal = glm::cross(ab, ac);
    const float area = glm::dot(normal, normal);
    if (area > 0) {
        // Inside the prism over the triangle the nearest point is straight below.
        const Vec3 ap = point - a;
        const float u = glm::dot(glm::cross(ap, ac), normal) / area;
        const float v = glm::dot(glm::cross(ab, ap), normal) / area;
        if (u >= 0 && v >= 0 && u + v <= 1) return std::abs(glm::dot(ap, normal)) / std::sqrt(area);
    }
    const auto toEdge = [&](Vec3 from, Vec3 to) {
        const Vec3 along = to - from;
        const float length = glm::dot(along, along);
        const float t =
            length > 0 ? glm::clamp(glm::dot(point - from, along) / length, 0.0f, 1.0f) : 0;
        return glm::distance(point, from + along * t);
    };
    return std::min({toEdge(a, b), toEdge(b, c), toEdge(c, a)});
}

/// The farthest that any of the points lies from the surface of the triangles.
float Farthest(const std::vector<Vec3>& points, const std::vector<Vertex>& vertices,
               const std::vector<Index>& triangles) {
    float farthest = 0;
    for (const Vec3& point : points) {
        float nearest = std::numeric_limits<float>::max();
        for (std::size_t first = 0; first < triangles.size() && nearest > farthest; first += 3) {
            nearest =
                std::min(nearest, DistanceToTriangle(point, vertices[triangles[first]].position,
                                                     vertices[triangles[first + 1]].position,
                                                     vertices[triangles[first + 2]].position));
        }
        farthest = std::max(farthest, nearest);
    }
    return farthest;
}

/// How far a level strays from the full mesh both ways: the full mesh's corners from the level,
/// which catches a thin spike cut short, and the middles of the level's triangles from the full
/// mesh.
float Stray(const Mesh& mesh, const std::vector<Index>& level) {
    std::vector<Vec3> corners;
    for (const Index index : mesh.indices) corners.push_back(mesh.vertices[index].position);
    std::ranges::sort(corners, {},
                      [](Vec3 point) { return std::tuple(point.x, point.y, point.z); });
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    std::vector<Vec3> middles;
    for (std::size_t first = 0; first < level.size(); first += 3) {
        middles.push_back((mesh.vertices[level[first]].position +
                           mesh.vertices[level[first + 1]].position +
                           mesh.vertices[level[first + 2]].position) /
                          3.0f);
    }
    return std::max(Farthest(corners, mesh.vertices, level),
                    Farthest(middles, mesh.vertices, mesh.indices));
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

std::vector<Level> MakeLevels(const Mesh& mesh, std::span<const float> shares,
                              const std::function<bool(const Vertex&)>& keeps) {
    if (mesh.indices.empty()) return {};
    // Each level is made from the full mesh, so that its error is measured against that.
    const float size =
        meshopt_simplifyScale(&mesh.vertices[0].position.x, mesh.vertices.size(), sizeof(Vertex));
    const auto [kept, large] = Split(mesh, keeps);
    std::vector<Level> levels;
    std::size_t previous = mesh.indices.size();
    for (const float share : shares) {
        Level level{large};
        const auto wanted = static_cast<std::size_t>(share * static_cast<float>(large.size()));
        level.indices.resize(meshopt_simplify(
            level.indices.data(), large.data(), large.size(), &mesh.vertices[0].position.x,
            mesh.vertices.size(), sizeof(Vertex), wanted, kMostLevelError, 0, &level.error));
        level.indices.insert(level.indices.end(), kept.begin(), kept.end());
        if (level.indices.empty() || level.indices.size() > previous * kLeastLevelSaving) continue;
        // Measured on the planes of the faces, the error misses what is cut off a thin spike.
        level.error = std::max(level.error * size, Stray(mesh, level.indices));
        meshopt_optimizeVertexCache(level.indices.data(), level.indices.data(),
                                    level.indices.size(), mesh.vertices.size());
        previous = level.indices.size();
        levels.push_back(std::move(level));
    }

    return levels;
}

Bounds Mesh::Measure() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
    return bounds;
}

}  // namespace forge
