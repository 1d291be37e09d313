#pragma once

#include "forge/landscapes/kit.h"
#include "forge/landscapes/terrain.h"

namespace forge::landscapes {

/// A prop where it stands. The kit must outlive it.
struct Instance {
    /// The radius of what an animal has to walk around; 0 for a bush.
    float Footprint() const {
        return scale * (prop->kind.IsRock() ? prop->RadiusAt(0) * 0.9f : prop->kind.trunk * 1.2f);
    }
    float Height() const { return prop->extent.y * scale; }
    float Radius() const { return prop->extent.x * scale; }

    /// How far its axis is from a line on the map.
    float DistanceTo(Vec2 from, Vec2 to) const {
        const Vec2 foot = OnMap(position);
        return glm::distance(foot, glm::mix(from, to, ShareAlong(foot, from, to)));
    }

    /// Whether it hides any of what lies within `spread` of `target` from `eye`.
    bool Hides(Vec3 eye, Vec3 target, float spread) const {
        const float share = ShareAlong(OnMap(position), OnMap(eye), OnMap(target));
        const Vec3 nearest = glm::mix(eye, target, share);
        const float radius = scale * prop->RadiusAt((nearest.y - position.y) / scale);
        return radius > 0 &&
               glm::distance(OnMap(nearest), OnMap(position)) < radius + spread * share;
    }

    const Prop* prop = nullptr;
    Vec3 position{0};
    float scale = 1;
    float turn = 0;  ///< Rocks only: a plant's light is baked in, so it cannot turn.
};

}  // namespace forge::landscapes
