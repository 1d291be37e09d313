#pragma once

#include "framework/core/vocabulary.h"

/// Angles are in degrees. A heading is a yaw, from +z toward +x.
namespace kestrova::MathUtil {

/// Into -180..180; either end stays as it is.
float WrapDegrees(float angle);

/// The signed turn from heading `a` to heading `b`.
inline float RotationDir(float a, float b) {
    return WrapDegrees(b - a);
}

/// Both are 0 for a zero vector. Pitch is positive upward.
float Heading(const Vec3& dir);
float Pitch(const Vec3& dir);
Vec3 HeadingToVector3(float heading);

/// Maps `c1` to `s1` and `c2` to `s2`, holding those values outside. `s2` when the two are equal.
float ClampScale(float f, float c1, float c2, float s1, float s2);

/// Quadratic easing: slow at both ends, slow at the start only, and slow at the end only.
float SmoothLerp(float fo, float to, float t);
float SmoothLerpForm(float fo, float to, float t);
float SmoothLerpTo(float fo, float to, float t);

Vec3 SmoothStep(const Vec3& current, const Vec3& dest, float time);

}  // namespace kestrova::MathUtil
