/*
 * Small value types for areas, boxes and rays, with the tests and conversions they need. The two
 * containment tests differ at the edges: a Rect leaves out its right and top edges, while a Bounds
 * counts its faces as inside. A Bounds is built up by repeated Add calls, and its accessors treat
 * the never-grown state as a zero-sized box at the origin.
 */
#pragma once

#include <limits>

#include "engine/core/math.h"

namespace engine {

/// An upright rectangle, from its lowest corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(const Vec2& min, const Vec2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }

    bool Contains(const Vec2& point) const {
        // Half-open, so rectangles laid side by side never both claim a point: with x 0 and width
        // 10, x = 10 belongs to the neighbour.
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A box along the axes. It starts empty and grows to hold what is added.
struct Bounds {
    // The ends start inside out, so the first Add replaces both of them and no special case is
    // needed.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(const Vec3& center, const Vec3& size) {
        return {center - size / 2.0f, center + size / 2.0f};
    }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) / 2.0f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Vec3 Extents() const { return Size() / 2.0f; }

    void Add(const Vec3& point) { Add(Bounds{point, point}); }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    bool Contains(const Vec3& point) const { return Overlaps({point, point}); }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) &&
               glm::all(glm::lessThanEqual(other.min, max));
    }

    /// The smallest box that holds this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        // Without this, an empty box would turn into a point at the matrix's translation, because
        // Center and Size read as zero.
        if (IsEmpty()) return {};
        // Absolute values keep the axes' contributions from cancelling: a box of size (2, 4, 6)
        // turned 90 degrees about z gets size (4, 2, 6).
        const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])),
                         glm::abs(Vec3(matrix[2])));
        return Around(TransformPoint(matrix, Center()), reach * Size());
    }
};

/// `direction` has unit length.
struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
