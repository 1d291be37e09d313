#include "forge/gear/charts.h"

#include <numeric>
#include <stdexcept>

namespace forge::gear {
namespace {

constexpr int kMargin = 2;

/// A chart before it is scaled and placed. Until then its vertices' uvs are in its own units.
struct Island {
    Chart chart;
    Vec2 span{0};
    float weight = 1;
};

template <class Visit>
void ForEachVertex(const Chart& chart, Mesh& mesh, Visit visit) {
    for (const std::size_t triangle : chart.triangles) {
        for (std::size_t i = 0; i < 3; ++i) visit(mesh.vertices[triangle * 3 + i]);
    }
}

void SeparateTriangles(Mesh& mesh) {
    Mesh separate;
    for (const Mesh::Index index : mesh.indices)
        separate.indices.push_back(separate.Add(mesh.vertices[index]));
    mesh = std::move(separate);
}

/// Which of -x, +x, -y, +y, -z and +z a triangle faces most.
int FacingOf(const Mesh& mesh, std::size_t triangle) {
    const Vertex* corners = &mesh.vertices[triangle * 3];
    const Vec3 normal = glm::cross(corners[1].position - corners[0].position,
                                   corners[2].position - corners[0].position);
    // Slightly uneven, so that all of a 45 degree chamfer goes the same way.
    const Vec3 lean = glm::abs(normal) * Vec3(1.04f, 1.02f, 1);
    const int axis = lean.x > std::max(lean.y, lean.z) ? 0 : lean.y > lean.z ? 1 : 2;
    return axis * 2 + (normal[axis] > 0 ? 1 : 0);
}

/// Triangles that face the same way and are joined by edges.
std::vector<std::vector<std::size_t>> Patches(const Mesh& mesh) {
    std::vector<std::size_t> leaders(mesh.TriangleCount());
    std::iota(leaders.begin(), leaders.end(), 0);
    const auto leaderOf = [&](std::size_t triangle) {
        while (leaders[triangle] != triangle)
            triangle = leaders[triangle] = leaders[leaders[triangle]];
        return triangle;
    };
    std::map<std::array<long, 4>, std::size_t> firstOnEdge;
    for (std::size_t triangle = 0; triangle < leaders.size(); ++triangle) {
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec3 middle = 23.0f * (mesh.vertices[triangle * 3 + i].position +
                                         mesh.vertices[triangle * 3 + (i + 1) % 3].position);
            const std::array<long, 4> edge = {std::lround(middle.x), std::lround(middle.y),
                                              std::lround(middle.z), FacingOf(mesh, triangle)};
            const std::size_t other =
                leaderOf(firstOnEdge.try_emplace(edge, triangle).first->second);
            leaders[leaderOf(triangle)] = other;
        }
    }
    std::vector<std::vector<std::size_t>> patches(leaders.size());
    for (std::size_t triangle = 0; triangle < leaders.size(); ++triangle)
        patches[leaderOf(triangle)].push_back(triangle);
    std::erase_if(patches, [](const auto& patch) { return patch.empty(); });
    return patches;
}

/// Projects a patch along the way it faces, and lays it on its longer side.
Island Flatten(Chart chart, Solid& solid) {
    // Gear is mostly seen from its left, from above and from behind.
    constexpr float kWeightOfFacing[] = {1, 0.7f, 0.6f, 1, 1, 0.7f};
    const int facing = FacingOf(solid.mesh, chart.triangles.front());
    Bounds bounds;
    ForEachVertex(chart, solid.mesh, [&](const Vertex& vertex) { bounds.Add(vertex.position); });
    int across = (facing / 2 + 1) % 3;
    int down = (facing / 2 + 2) % 3;
    if (bounds.Size()[across] < bounds.Size()[down]) std::swap(across, down);
    ForEachVertex(chart, solid.mesh, [&](Vertex& vertex) {
        const Vec3 offset = vertex.position - bounds.min;
        vertex.uv = {offset[across], offset[down]};
    });
    return {std::move(chart),
            {bounds.Size()[across], bounds.Size()[down]},
            solid.detail * kWeightOfFacing[facing]};
}

/// Drops the islands, which come tallest first, each onto the lowest of the steps left so far.
bool Pack(std::vector<Island>& islands, float density, int textureSize) {
    std::vector<int> heights(textureSize, 0);
    for (Island& island : islands) {
        Chart& chart = island.chart;
        const float longest = static_cast<float>(textureSize - 2 * kMargin - 1);
        chart.texelSize = std::max(1 / (density * island.weight), island.span.x / longest);
        chart.size = glm::ivec2(glm::ceil(island.span / chart.texelSize)) + 2 * kMargin;
        chart.corner = {0, textureSize};
        for (int left = 0; left + chart.size.x <= textureSize; ++left) {
            if (heights[left] >= chart.corner.y || (left > 0 && heights[left] == heights[left - 1]))
                continue;
            const int top =
                *std::max_element(heights.begin() + left, heights.begin() + left + chart.size.x);
            if (top < chart.corner.y) chart.corner = {left, top};
        }
        if (chart.corner.y + chart.size.y > textureSize) return false;
        std::fill_n(heights.begin() + chart.corner.x, chart.size.x, chart.corner.y + chart.size.y);
    }
    return true;
}

}  // namespace

std::vector<Chart> Unwrap(std::vector<Solid>& solids, int textureSize) {
    std::vector<Island> islands;
    for (std::size_t solid = 0; solid < solids.size(); ++solid) {
        SeparateTriangles(solids[solid].mesh);
        for (auto& patch : Patches(solids[solid].mesh))
            islands.push_back(Flatten({solid, std::move(patch)}, solids[solid]));
    }
    std::ranges::stable_sort(islands, std::greater(),
                             [](const Island& island) { return island.span.y * island.weight; });

    // Start from a density that would fill the texture without any waste, and back off.
    float area = 1;
    for (const Island& island : islands)
        area += island.span.x * island.span.y * island.weight * island.weight;
    const float fullDensity = static_cast<float>(textureSize) / std::sqrt(area);
    for (float density = fullDensity; !Pack(islands, density, textureSize); density *= 0.96f) {
        if (density < fullDensity / 10)
            throw std::runtime_error("the texture is too small for so many shapes");
    }

    std::vector<Chart> charts;
    for (Island& island : islands) {
        const Chart& chart = charts.emplace_back(std::move(island.chart));
        ForEachVertex(chart, solids[chart.solid].mesh, [&](Vertex& vertex) {
            vertex.uv = (Vec2(chart.corner + kMargin) + vertex.uv / chart.texelSize) /
                        static_cast<float>(textureSize);
        });
    }
    return charts;
}

}  // namespace forge::gear
