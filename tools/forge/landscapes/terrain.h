#pragma once

#include <vector>

#include "forge/landscapes/recipe.h"

namespace forge::landscapes {

inline constexpr float kEyeHeight = 1.6f;
/// The ground that things rest on is never deeper, so that a boat's passenger sits above the water.
inline constexpr float kWadingDepth = 0.3f;
/// The land ends here, and the painted mountains stand a little further out.
inline constexpr float kLandRadius = 720;
/// Half the width of the view on a wide screen, in degrees.
inline constexpr float kHalfView = 46;

inline Vec2 OnMap(Vec3 point) {
    return {point.x, point.z};
}
inline Vec3 AtHeight(Vec2 point, float y) {
    return {point.x, y, point.y};
}
inline Vec2 Heading(float bearing) {
    return OnCircle(90 - bearing);
}
inline float BearingOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.x, direction.y));
}

/// A place on the camera's path.
struct Viewpoint {
    Vec3 eye{0};
    float bearing = 0;
};

/// What covers the ground at a point. Colours are display colours before any light.
struct Cover {
    Vec3 ground{0};
    Vec3 grass{0};
    float growth = 0;  ///< 0 on bare earth, 1 in thick grass.
    float dryness = 0;
};

/// The shape and the soil of a site as smooth functions, and the camera's way over it. The site
/// must outlive it.
class Terrain {
public:
    explicit Terrain(const Site& site);

    float Height(Vec2 point) const;
    Vec3 Ground(Vec2 point) const { return AtHeight(point, Height(point)); }
    Vec3 Normal(Vec2 point) const;
    /// The distance inland from the nearest water; negative out on it.
    float Inland(Vec2 point) const;
    /// 1 on the loose sand of dunes, where nothing grows.
    float Drift(Vec2 point) const;
    Cover CoverAt(Vec2 point, Vec3 normal) const;
    /// Whether no ground lies between the two.
    bool IsInSight(Vec3 eye, Vec3 target) const;

    /// Evenly spread along the path, ends included.
    const std::vector<Viewpoint>& Viewpoints() const { return viewpoints_; }
    /// The viewpoint nearest to `share` of the way.
    const Viewpoint& ViewpointAt(float share) const;
    Vec2 Middle() const { return OnMap(ViewpointAt(0.5f).eye); }
    float DistanceToPath(Vec2 point) const;
    /// That distance, but stretched where the hunter cannot turn to look. Detail thins out by it.
    float Remoteness(Vec2 point) const;
    /// The level direction in which `point` is mostly seen.
    Vec2 SeenAlong(Vec2 point) const;

private:
    float Relief(Vec2 point) const;
    float Wear(Vec2 point) const;

    const Site& site_;
    Vec2 noiseOffset_;
    std::vector<std::vector<Vec3>> waters_;
    std::vector<Viewpoint> viewpoints_;
};

}  // namespace forge::landscapes
