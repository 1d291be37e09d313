#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/geometry.h"

/// Rays against convex forms, in closed form: the library's iterative casts are off by up to a
/// centimetre.
namespace engine {

/// The points whose dot product with `normal` is `offset`. The normal points outside.
struct Plane {
    Vec3 normal{0};
    float offset = 0;
};

/// Where a ray goes into a form. The normal need not have unit length.
struct Entry {
    float distance = 0;
    Vec3 normal{0};
};

/// The stretch of a line that lies inside a convex form. It begins below 0 for a ray from inside.
struct Passage {
    Entry entry;
    float exit = 0;
};

std::array<Plane, 6> SidesOf(const Bounds& box);

/// Distances count in lengths of `direction`. None if the form is missed or behind.
std::optional<Passage> PassThrough(std::span<const Plane> sides, const Vec3& origin,
                                   const Vec3& direction);

/// The capsule is all within `radius` of a segment, which may be a point. None from inside.
std::optional<Entry> EnterCapsule(const Ray& ray, const Vec3& start, const Vec3& end, float radius);

}  // namespace engine
