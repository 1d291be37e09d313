#pragma once

#include <limits>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/geometry.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace forge {

using engine::Bounds, engine::Generator;
using engine::Mat3, engine::Mat4, engine::Quat, engine::Vec2, engine::Vec3, engine::Vec4;

using engine::AxisAngle, engine::FromEuler, engine::LookRotation, engine::RotationBetween;
using engine::Clamp01, engine::InverseLerp, engine::Lerp, engine::SmoothStep;
using engine::Compose, engine::TransformPoint, engine::TransformVector;
using engine::kForward, engine::kPi, engine::kRight, engine::kUp;

inline Mat4 Translation(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}
inline Mat4 Rotation(Vec3 axis, float degrees) {
    return glm::mat4_cast(AxisAngle(axis, degrees));
}
inline Mat4 Scaling(Vec3 factors) {
    return glm::scale(Mat4(1), factors);
}
inline Mat4 Scaling(float factor) {
    return Scaling(Vec3(factor));
}

/// The unit vector, however short `vector` is; up for zero. Always fit to be a normal.
inline Vec3 Direction(Vec3 vector) {
    const double length = glm::length(glm::dvec3(vector));
    return length == 0 ? kUp : Vec3(glm::dvec3(vector) / length);
}

/// Some unit vector at right angles to `direction`: a level one, unless that is near upright.
inline Vec3 Perpendicular(Vec3 direction) {
    return Direction(
        glm::cross(std::abs(Direction(direction).y) < 0.99f ? kUp : kForward, direction));
}

/// (cosine, sine).
inline Vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// How far along the segment its nearest point to `point` lies, 0..1.
template <class Vector>
float ShareAlong(Vector point, Vector from, Vector to) {
    const Vector span = to - from;
    return Clamp01(glm::dot(point - from, span) /
                   (glm::dot(span, span) + std::numeric_limits<float>::min()));
}

/// A smooth curve through `points` (at least one), which are evenly spread over `t` in 0..1.
template <class Point>
Point Spline(const std::vector<Point>& points, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    if (last < 1) return points.at(0);
    const float place = Clamp01(t) * static_cast<float>(last);
    const int span = std::min(static_cast<int>(place), last - 1);
    const float s = place - static_cast<float>(span);

    const Point from = points[span];
    const Point to = points[span + 1];
    const Point chord = to - from;
    const Point leave = span > 0 ? (to - points[span - 1]) * 0.5f : chord;
    const Point arrive = span + 1 < last ? (points[span + 2] - from) * 0.5f : chord;
    return from + chord * s + ((leave - chord) * (1 - s) - (arrive - chord) * s) * (s * (1 - s));
}

}  // namespace forge
