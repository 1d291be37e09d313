/*
 * Assembles a site in dependency order and works out how much sun reaches its surfaces. Landscape
 * is finished first; Shadows then casts the ground and all props into a fine and a coarse map,
 * which Sunlit reads.
 */
#include "forge/landscapes/landscape.h"

#include "forge/core/noise.h"
#include "forge/core/thread_pool.h"
#include "forge/landscapes/placement.h"

namespace forge::landscapes {

Landscape::Landscape(const Site& recipe, const Kit& regionKit)
    : site(recipe),
      kit(regionKit),
      terrain(site),
      lighting(site.region.light, site.sunOnRight),
      props(PlaceByHand(site, terrain, kit)),
      nodes(DeriveNodes(site, terrain, props)) {
    // The nodes were derived from the hand-placed props alone, so they are passed on here together
    // with the props.
    Strew(site, terrain, kit, nodes, props);
}

Pose Landscape::PoseOf(const Instance& instance) const {
    Pose pose{.position = instance.position, .scale = Vec3(instance.scale)};
    if (instance.prop->kind.IsRock()) {
        pose.rotation = AxisAngle(kUp, instance.turn);
    } else if (site.sunOnRight) {
        // Plants are baked with the sun on one side, so mirroring them moves the light to the
        // other.
        pose.scale.x = -pose.scale.x;
    }
    return pose;
}

Shadows::Shadows(const Landscape& landscape, const Mesh& ground)
    : middle_(landscape.terrain.Middle()) {
    constexpr int kWidth = 2048;
    const Vec3 centre = landscape.terrain.Ground(middle_ + Vec2(0, 30));
    // The fine map must come first, as Sunlit picks by index.
    for (const float radius :
         {landscape.site.travel == Travel::Foot ? 90.0f : 150.0f, kLandRadius}) {
        maps_.emplace_back(landscape.lighting.ToSun(), centre, radius, kWidth);
    }
    ParallelFor(maps_.size(), [&](std::size_t index) {
        maps_[index].Cast(ground, Mat4(1));
        for (const Instance& instance : landscape.props) {
            const Image* sprigs = instance.prop->kind.IsRock() ? nullptr : &landscape.kit.Sprigs();
            maps_[index].Cast(instance.prop->mesh, landscape.PoseOf(instance).Matrix(), sprigs);
        }
    });
}

float Shadows::Sunlit(Vec3 point, Vec3 normal) const {
    // Clouds shade only the distance, where no animal is seen standing sunlit in their shadow.
    const float distance = glm::distance(OnMap(point), middle_);
    // The uneven scale stretches clouds along x; they are absent within 120 of the middle and full
    // from 220.
    const float cloud =
        SmoothStep(0.1f, 0.3f, noise::Fractal(OnMap(point) * Vec2(0.003f, 0.007f), 2)) *
        SmoothStep(120, 220, distance);

    // The ground's mesh strays further from its true shape with distance, and must not shade that.
    const ShadowMap& map = maps_[maps_.front().Covers(point) ? 0 : 1];
    // At a distance of 200 this lifts the point by 0.6 plus 1.2 texels.
    const Vec3 lifted = point + normal * (map.TexelSize() * 1.2f + 0.003f * distance);
    return map.Sunlit(lifted, 0.15f, 0.1f) * (1 - 0.7f * cloud);
}

}  // namespace forge::landscapes
