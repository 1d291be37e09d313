/*
 * Computes where rays enter boxes, convex solids and capsules, directly and without iteration.
 * PassThrough clips a line against planes, such as those that SidesOf makes from a box.
 * EnterCapsule treats a capsule as a tube and two balls and takes the nearest, each found by
 * Approach. Distances are multiples of the direction's length, which need not be 1.
 */
#include "engine/physics/detail/ray_tests.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();

/// When a point that starts at `offset` and moves by `direction` first comes within `radius` of the
/// origin; infinite if it never does, or was already.
float Approach(const Vec3& offset, const Vec3& direction, float radius) {
    const float pace = LengthSquared(direction);
    if (pace == 0) return kFar;
    const float nearest = -glm::dot(offset, direction) / pace;
    const float depth = radius * radius - LengthSquared(offset + direction * nearest);
    if (depth < 0) return kFar;
    // From offset (-5, 0, 0) with direction (2, 0, 0) and radius 1, the nearest point comes at 2.5
    // and half the chord takes 0.5. The result is 2, at x = -1.
    const float distance = nearest - std::sqrt(depth / pace);
    return distance < 0 ? kFar : distance;
}

}  // namespace

std::array<Plane, 6> SidesOf(const Bounds& box) {
    // A lower side has both normal and offset negated: for min.x = -1 the plane is -x = 1, with
    // smaller x outside.
    return {{{kRight, box.max.x},
             {-kRight, -box.min.x},
             {kUp, box.max.y},
             {-kUp, -box.min.y},
             {kForward, box.max.z},
             {-kForward, -box.min.z}}};
}

std::optional<Passage> PassThrough(std::span<const Plane> sides, const Vec3& origin,
                                   const Vec3& direction) {
    Passage passage{{-kFar}, kFar};
    for (const Plane& side : sides) {
        const float outside = glm::dot(side.normal, origin) - side.offset;
        const float closing = -glm::dot(side.normal, direction);
        // Outside a side and not approaching it, the ray can never get in.
        if (outside > 0 && closing <= 0) return std::nullopt;
        if (closing == 0) continue;

        const float distance = outside / closing;
        // The line is inside from the last side it enters to the first it leaves. For a box from x
        // = 0 to 2 and a ray from -1 along +x, entry is at 1 and exit at 3.
        if (closing < 0) {
            passage.exit = std::min(passage.exit, distance);
        } else if (distance > passage.entry.distance) {
            passage.entry = {distance, side.normal};
        }
    }
    if (passage.entry.distance > passage.exit) return std::nullopt;
    return passage;
}

std::optional<Entry> EnterCapsule(const Ray& ray, const Vec3& start, const Vec3& end,
                                  float radius) {
    const Vec3 axis = Normalized(end - start);
    const float length = glm::distance(start, end);
    const auto along = [&](const Vec3& point) { return glm::dot(point - start, axis); };
    const auto across = [&](const Vec3& vector) { return vector - axis * glm::dot(vector, axis); };
    const auto fromSegment = [&](const Vec3& point) {
        return point - start - axis * std::clamp(along(point), 0.0f, length);
    };
    if (LengthSquared(fromSegment(ray.origin)) < radius * radius) return std::nullopt;

    // The nearest of the two end balls and the tube between them.
    float distance = Approach(across(ray.origin - start), across(ray.direction), radius);
    // The tube is endless in this test, so a hit beyond either end is dropped and left to the
    // balls.
    if (distance < kFar && (along(ray.At(distance)) < 0 || along(ray.At(distance)) > length)) {
        distance = kFar;
    }
    distance = std::min({distance, Approach(ray.origin - start, ray.direction, radius),
                         Approach(ray.origin - end, ray.direction, radius)});
    if (distance == kFar) return std::nullopt;
    // The normal runs from the nearest point of the segment to the hit. It is as long as the
    // radius, and so zero for a radius of 0.
    return Entry{distance, fromSegment(ray.At(distance))};
}

}  // namespace engine
