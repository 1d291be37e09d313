#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// The world is left-handed: x right, y up, z forward. Angles are in degrees. Euler angles turn
/// about z, then x, then y, and a positive x angle looks down.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Vectors shorter than this count as zero.
inline constexpr float kTinyLength = 1e-5f;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to 0..1, as in every interpolation here.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two ends, as 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Rises from 0 at `from` to 1 at `to`, level at both ends.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

/// `value` brought into 0..length, `length` itself excluded.
float Repeat(float value, float length);

/// The shortest signed turn between two angles.
float AngleBetween(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float value, float target, float maxStep);
Vec3 MoveTowards(const Vec3& value, const Vec3& target, float maxStep);

/// One step of a critically damped spring that takes about `smoothTime` to reach `target` and never
/// overshoots it. The caller keeps `velocity` between steps.
float SmoothDamp(float value, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(const Vec3& value, const Vec3& target, Vec3& velocity, float smoothTime,
                float deltaTime);
float SmoothDampAngle(float value, float target, float& velocity, float smoothTime,
                      float deltaTime);

inline float LengthSquared(const Vec2& vector) {
    return glm::dot(vector, vector);
}
inline float LengthSquared(const Vec3& vector) {
    return glm::dot(vector, vector);
}

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(const Vec2& vector);
Vec3 Normalized(const Vec3& vector);

/// The unsigned angle between two directions or rotations, 0..180.
float AngleBetween(const Vec3& from, const Vec3& to);
float AngleBetween(const Quat& from, const Quat& to);

Quat AxisAngle(const Vec3& axis, float degrees);
Quat FromEuler(const Vec3& degrees);

/// Each angle comes back in 0..360.
Vec3 ToEuler(const Quat& rotation);

/// Turns z to `forward`, with y as near `up` as it can be. No turn for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

/// The shortest turn that takes one direction to another.
Quat RotationBetween(const Vec3& from, const Vec3& to);
Quat Slerp(const Quat& from, const Quat& to, float t);

/// Scales, then turns, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
    return Vec3(matrix * Vec4(point, 1));
}

inline Vec3 TransformVector(const Mat4& matrix, const Vec3& vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

}  // namespace engine
