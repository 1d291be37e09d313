#pragma once

#include <algorithm>
#include <cmath>
#include <functional>

#include "forge/core/mesh.h"

/// Solids given by their signed distance: negative inside, positive outside.
namespace forge::sdf {

/// Called from several threads at once.
using Field = std::function<float(Vec3)>;

inline float Sphere(Vec3 point, Vec3 center, float radius) {
    return glm::distance(point, center) - radius;
}

/// Exact on the surface and close near it.
inline float Ellipsoid(Vec3 point, Vec3 center, Vec3 radii) {
    const Vec3 scaled = (point - center) / radii;
    const float reach = glm::length(scaled);
    if (reach == 0) return -std::min({radii.x, radii.y, radii.z});
    return reach * (reach - 1) / glm::length(scaled / radii);
}

/// A limb with round ends. `squash` scales its cross-section: {0.7, 1, 1} is flat-sided.
inline float Limb(Vec3 point, Vec3 from, Vec3 to, float fromRadius, float toRadius,
                  Vec3 squash = Vec3(1)) {
    const float t = ShareAlong(point, from, to);
    const Vec3 radii = squash * glm::mix(fromRadius, toRadius, t);
    return Ellipsoid(point, glm::mix(from, to, t), glm::max(radii, 1e-5f));
}

inline float Box(Vec3 point, Vec3 center, Vec3 size, float rounding = 0) {
    const Vec3 beyond = glm::abs(point - center) - size / 2.0f + rounding;
    const float inside = std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f);
    return glm::length(glm::max(beyond, 0.0f)) + inside - rounding;
}

/// Both solids, with a fillet about `blend` wide where they meet.
inline float Union(float a, float b, float blend = 0) {
    const float overlap = blend - std::abs(a - b);
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}
inline float Intersection(float a, float b, float blend = 0) {
    return -Union(-a, -b, blend);
}
inline float Subtraction(float solid, float hole, float blend = 0) {
    return Intersection(solid, -hole, blend);
}

/// The outward direction at `point`. A larger `step` smooths over small bumps.
Vec3 Normal(const Field& field, Vec3 point, float step);

/// The nearest point of the surface, for a `point` that is already close to it.
Vec3 Project(const Field& field, Vec3 point, float step);

/// How open to the sky a point of the surface is within `reach`: 1 on a bulge, near 0 in a crack.
float Openness(const Field& field, Vec3 point, Vec3 normal, float reach);

/// The surface inside `bounds` as a welded mesh with normals, one vertex to each cell that it
/// crosses. Empty space is skipped, so `field` must not overstate distances by more than half.
Mesh Surface(const Field& field, const Bounds& bounds, float cellSize);

}  // namespace forge::sdf
