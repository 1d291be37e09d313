/*
 * Settles what one camera draws, how coarse each mesh may be and how far away a box counts as
 * being. The constructor works out the eye, the range scale and the clip planes once, so after the
 * camera moves a new culler is needed.
 */
#include "engine/render/view_culler.h"

namespace engine {
namespace {

/// The view for which renderers' ranges are given.
constexpr float kPlainView = 50;

/// How far, in pixels, a lighter level's surface may stray from the full mesh's. Less than a pixel
/// moves an edge by no more than the smoothing of the textures does.
constexpr float kMostLevelError = 0.5f;

float HalfSlope(float fieldOfView) {
    return std::tan(fieldOfView / 2 * kDegreesToRadians);
}

}  // namespace

// Size on screen shrinks with distance times the half slope: at 90 degrees, 1 / 0.466 makes 10
// units seem about 21.4. Orthographic views seem 0 away from everything.
ViewCuller::ViewCuller(const Camera& camera)
    : camera_(camera),
      eye_(camera.Object().Position()),
      remoteness_(camera.orthographic ? 0 : HalfSlope(camera.fieldOfView) / HalfSlope(kPlainView)) {
    // Clip space keeps x, y and z between -w and w, hence the w row plus or minus each other row.
    // glm indexes columns, so the matrix is transposed first.
    const Mat4 rows = glm::transpose(camera.WorldToClip());
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool ViewCuller::Sees(const Renderer& renderer, const Bounds& bounds) const {
    if (bounds.IsEmpty() || !IsInRange(renderer, bounds)) return false;
    const float limit = camera_.cullDistances[renderer.Object().Layer()];
    if (limit > 0 && Distance(eye_, bounds) > limit) return false;

    const Vec4 center(bounds.Center(), 1);
    const Vec3 extents = bounds.Extents();
    return std::ranges::none_of(planes_, [&](const Vec4& plane) {
        // The second term is the most the box can reach towards the inner side; if the sum is
        // still negative, all of it is outside.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) < 0;
    });
}

bool ViewCuller::IsInRange(const Renderer& renderer, const Bounds& bounds) const {
    if (!renderer.range) return true;
    const Vec3 center = renderer.rangeCenter ? renderer.Object().PointToWorld(*renderer.rangeCenter)
                                             : bounds.Center();
    const float seeming = SeemingDistance(center);
    // The far end is excluded, so ranges 0 to 10 and 10 to 20 around one centre never both hold.
    return seeming >= renderer.range->x && seeming < renderer.range->y;
}

int ViewCuller::LevelOf(const Mesh& mesh, const Mat4& toWorld, const Bounds& bounds) const {
    if (mesh.LevelCount() == 1) return 0;
    const float pixel = camera_.PixelHeightAt(Distance(eye_, bounds));
    const Mat3 axes(toWorld);
    // Turns the allowed error into mesh units by the largest axis: a pixel of 0.02 at scale 2
    // allows 0.005.
    const float scale =
        std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    return scale > 0 ? mesh.LevelWithin(kMostLevelError * pixel / scale) : mesh.LevelCount() - 1;
}

float ViewCuller::DistanceTo(const Bounds& bounds) const {
    const Vec3 sight = bounds.Center() - eye_;
    return camera_.orthographic ? glm::dot(sight, camera_.Object().Forward()) : glm::length(sight);
}

float Distance(const Vec3& point, const Bounds& bounds) {
    return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
}

}  // namespace engine
