/*
 * Builds polygons from short descriptions and measures how far a point lies from their edge.
 * ReadOutline tells the forms apart by their first value and their length, then leaves the points
 * to Circle or Rounded. The last point joins up with the first without repeating it, and
 * SignedDistance closes the polygon the same way.
 */
#include "forge/gear/outline.h"

#include <limits>

#include "engine/core/description.h"

namespace forge::gear {
namespace {

// The radius is how far along each edge the curve begins, which Rounded may shorten.
struct Corner {
    Vec2 point{0};
    float radius = 0;
};

// A chord strays from its arc by about radius * (pi / sides)^2 / 2, and solving that for the
// tolerance gives the count. A radius of 50 with a tolerance of 0.25 takes 31 sides.
Outline Circle(Vec2 centre, float radius, float tolerance) {
    const int sides = std::max(8, static_cast<int>(kPi * std::sqrt(radius / tolerance / 2)));
    Outline outline;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
        outline.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

/// Replaces each corner by a parabola. Neighbours that want more of an edge than it has share it.
Outline Rounded(const std::vector<Corner>& corners, float tolerance) {
    Outline outline;
    // Drops a point that all but repeats the last or the first one, since an edge of no length
    // would make SignedDistance divide by 0.
    const auto add = [&](Vec2 point) {
        const auto isAt = [&](Vec2 other) { return glm::distance(point, other) < 0.1f; };
        if (outline.empty() || !(isAt(outline.back()) || isAt(outline.front()))) {
            outline.push_back(point);
        }
    };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner& corner = corners[i];
        if (corner.radius <= 0) {
            add(corner.point);
            continue;
        }
        // Two radii of 8 on an edge of 10 give 8 / 16, so both curves end at its middle.
        const auto towards = [&](const Corner& other) {
            const float length = glm::distance(corner.point, other.point);
            const float share = corner.radius / std::max(length, corner.radius + other.radius);
            return glm::mix(corner.point, other.point, share);
        };
        const Vec2 from = towards(corners[(i + corners.size() - 1) % corners.size()]);
        const Vec2 to = towards(corners[(i + 1) % corners.size()]);
        // The height of the whole parabola above its chord. Cutting it into n steps divides that
        // by n * n, so a bulge of 0.9 with a tolerance of 0.1 takes 3 steps.
        const float bulge = glm::distance(corner.point, (from + to) / 2.0f) / 2;
        const int steps = std::max(1, static_cast<int>(std::round(std::sqrt(bulge / tolerance))));
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            add(glm::mix(glm::mix(from, corner.point, t), glm::mix(corner.point, to, t), t));
        }
    }
    return outline;
}

}  // namespace

Outline ReadOutline(const engine::DataNode& node, float tolerance) {
    if (node.Items().size() < 3) node.Fail("an outline needs at least three values");
    if (node.Items().front().IsText()) {
        const auto numbers = node.As<std::vector<float>>();
        if (numbers.size() == 3) return Circle({numbers[0], numbers[1]}, numbers[2], tolerance);
        const float radius = numbers.size() > 4 ? numbers[4] : 0;
        return Rounded({{{numbers[0], numbers[1]}, radius},
                        {{numbers[2], numbers[1]}, radius},
                        {{numbers[2], numbers[3]}, radius},
                        {{numbers[0], numbers[3]}, radius}},
                       tolerance);
    }
    std::vector<Corner> corners;
    for (const engine::DataNode& item : node.Items()) {
        const auto numbers = item.As<std::vector<float>>();
        if (numbers.size() < 2 || numbers.size() > 3)
            item.Fail("a corner is [a, b] or [a, b, radius]");
        corners.push_back({{numbers[0], numbers[1]}, numbers.size() > 2 ? numbers[2] : 0});
    }
    return Rounded(corners, tolerance);
}

// Needs at least one point. Either winding works, because the inside is found by counting
// crossings.
float SignedDistance(const Outline& outline, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    Vec2 from = outline.back();
    for (const Vec2& to : outline) {
        const Vec2 edge = to - from;
        const Vec2 offset = point - from;
        const float share = Clamp01(glm::dot(offset, edge) / glm::dot(edge, edge));
        nearest = std::min(nearest, engine::LengthSquared(offset - edge * share));
        // Counts the edges that a ray towards greater x crosses; an odd count means inside. The
        // uneven comparison counts a corner at the point's own height once where the outline
        // passes through it, and skips level edges, whose edge.y of 0 would be a divisor.
        if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) {
            inside = !inside;
        }
        from = to;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

}  // namespace forge::gear
