/*
 * Maps the world into a projector's unit space and picks the triangles that its beam or its
 * casters' shadows reach. The shafts are boxes in that space, so `ChooseTriangles` must be given
 * the same world matrix that they were made with.
 */
#include "engine/render/projector.h"

#include "engine/render/camera.h"

namespace engine {
namespace {

/// Room round a caster for its shadow's blurred edge, as a share of the picture.
constexpr float kBlurMargin = 0.015f;

}  // namespace

void Projector::Describe(Description<Projector>& type) {
    type.Field("material", &Projector::material)
        .Field("size", &Projector::size)
        .Field("nearPlane", &Projector::nearPlane)
        .Field("farPlane", &Projector::farPlane)
        .Field("ignoredLayers", &Projector::ignoredLayers);
}

Mat4 Projector::WorldToProjector() const {
    // The lower limits keep the divisions finite when the size is 0 or the planes coincide or are
    // swapped.
    const float width = std::max(2 * size, kTinyLength);
    const float length = std::max(farPlane - nearPlane, kTinyLength);
    const Vec3 scale(1 / width, -1 / width, 1 / length);
    // y is negated because v runs downwards. With size 1 and planes at 0 and 10, the point (1, 1,
    // 5) seen from the object becomes (1, 0, 0.5).
    return Compose({0.5f, 0.5f, -nearPlane / length}, Quat(), scale) * ViewFrom(Object());
}

std::vector<Bounds> Projector::Shafts() const {
    if (casters.empty()) return {{Vec3(0), Vec3(1)}};

    std::vector<Bounds> shafts;
    const Mat4 toProjector = WorldToProjector();
    for (const Bounds& caster : casters) {
        // If all casters are empty there are no shafts, and so no triangles, unlike an empty
        // `casters`, which means the whole beam.
        if (caster.IsEmpty()) continue;
        const Bounds seen = caster.Transformed(toProjector);
        // A shaft spans the full depth, wherever its caster stands in it. Sideways, a caster from
        // 0.4 to 0.6 gives 0.385 to 0.615, cut off at the picture's edge.
        shafts.push_back({Vec3(glm::max(Vec2(seen.min) - kBlurMargin, 0.0f), 0),
                          Vec3(glm::min(Vec2(seen.max) + kBlurMargin, 1.0f), 1)});
    }
    return shafts;
}

void ChooseTriangles(const Draw& draw, const Mat4& worldToShafts, std::span<const Bounds> shafts,
                     std::vector<std::uint32_t>& chosen) {
    const Mesh& mesh = *draw.mesh;
    const Mat4 toShafts = worldToShafts * draw.toWorld;
    const auto isReached = [&](const Bounds& box) {
        return std::ranges::any_of(shafts,
                                   [&](const Bounds& shaft) { return shaft.Overlaps(box); });
    };
    // The tests go from coarse to fine, mesh, cluster and then triangle, so that most corners need
    // not be transformed when little is reached.
    if (!isReached(mesh.LocalBounds().Transformed(toShafts))) return;

    for (const Mesh::Cluster& cluster : mesh.Clusters(draw.submesh)) {
        if (!isReached(cluster.bounds.Transformed(toShafts))) continue;
        const std::span<const std::uint32_t> indices = mesh.Indices(cluster.run);
        for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
            const std::span<const std::uint32_t> corners = indices.subspan(first, 3);
            Bounds box;
            for (const std::uint32_t corner : corners) {
                box.Add(TransformPoint(toShafts, mesh.Data().positions[corner]));
            }
            // It is the triangle's box that is tested, so one that just misses a shaft may be
            // chosen too. One insertion serves however many shafts it touches.
            if (isReached(box)) chosen.insert(chosen.end(), corners.begin(), corners.end());
        }
    }
}

}  // namespace engine
