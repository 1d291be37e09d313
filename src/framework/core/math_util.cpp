/*
 * Helpers for angles in degrees and for eased blending. Headings lie in the ground plane, measured
 * from +z towards +x.
 */
#include "framework/core/math_util.h"

namespace kestrova::MathUtil {
namespace {

bool IsZero(const Vec3& vector) {
    return engine::LengthSquared(vector) < engine::kTinyLength * engine::kTinyLength;
}

}  // namespace

// `fmod` keeps the sign, so 270 becomes -90 and -270 becomes 90, while 180 and -180 both stay.
float WrapDegrees(float angle) {
    angle = std::fmod(angle, 360.0f);
    if (angle > 180) return angle - 360;
    return angle < -180 ? angle + 360 : angle;
}

float Heading(const Vec3& dir) {
    return IsZero(dir) ? 0 : std::atan2(dir.x, dir.z) * engine::kRadiansToDegrees;
}

float Pitch(const Vec3& dir) {
    if (IsZero(dir)) return 0;
    // Rounding can push the ratio just past 1, where `asin` gives no number.
    return std::asin(std::clamp(dir.y / glm::length(dir), -1.0f, 1.0f)) * engine::kRadiansToDegrees;
}

Vec3 HeadingToVector3(float heading) {
    const float radians = heading * engine::kDegreesToRadians;
    return {std::sin(radians), 0, std::cos(radians)};
}

float ClampScale(float f, float c1, float c2, float s1, float s2) {
    // An empty input range would divide by zero.
    return c1 == c2 ? s2 : engine::Lerp(s1, s2, engine::InverseLerp(c1, c2, f));
}

float SmoothLerp(float fo, float to, float t) {
    t = engine::Clamp01(t);
    return engine::Lerp(fo, to, t <= 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t));
}

// The first half of the S-curve, stretched: from 0 to 10, a `t` of 0.5 gives 2.5.
float SmoothLerpForm(float fo, float to, float t) {
    return SmoothLerp(fo, 2 * to - fo, t / 2);
}

// The mirror image, which slows as it arrives: the same `t` gives 7.5.
float SmoothLerpTo(float fo, float to, float t) {
    return fo + to - SmoothLerp(fo, 2 * to - fo, (1 - t) / 2);
}

Vec3 SmoothStep(const Vec3& current, const Vec3& dest, float time) {
    return engine::Lerp(current, dest, engine::SmoothStep(0, 1, time));
}

}  // namespace kestrova::MathUtil
