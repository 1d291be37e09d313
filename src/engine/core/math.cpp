/*
 * Scalar, vector and rotation helpers that settle degenerate input explicitly instead of dividing
 * by zero. Angle work rests on Repeat, which wraps a value, and on the scalar AngleBetween, which
 * picks the short way round. The SmoothDamp family shares one spring step, and the rotation
 * builders go through Normalized, whose zero result signals that there is no usable direction.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

template <class T>
T Damp(const T& value, const T& target, T& velocity, float smoothTime, float deltaTime) {
    constexpr float kShortestTime = 1e-4f;
    // The floor on the time keeps a zero or negative `smoothTime` from dividing by zero; the
    // spring is then merely very stiff.
    const float stiffness = 2 / std::max(smoothTime, kShortestTime);
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = value - target;
    // This is the exact solution of the spring over the step, not an approximation, so two half
    // steps land where one whole step does and the motion does not depend on the frame rate.
    const T drift = (velocity + stiffness * offset) * deltaTime;
    const T nextOffset = (offset + drift) * decay;
    velocity = (velocity - stiffness * drift) * decay;

    // Enough speed carries even a critically damped spring past its rest.
    if (glm::dot(offset, nextOffset) < 0) {
        velocity = T(0);
        return target;
    }
    return target + nextOffset;
}

template <class T>
T UnitOrZero(const T& vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : T(0);
}

Vec3 AnyPerpendicular(const Vec3& unit) {
    // The cross product fades as its inputs become parallel, so a nearly vertical vector is
    // crossed with forward instead of up.
    return glm::normalize(glm::cross(unit, std::abs(unit.y) < 0.9f ? kUp : kForward));
}

}  // namespace

float Repeat(float value, float length) {
    const float result = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 repeated over 360 gives 360 as a float, which
    // becomes 0. A zero `length` yields NaN, fails both comparisons and also gives 0.
    return result >= 0 && result < length ? result : 0;
}

float AngleBetween(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 350 to 10 is 20, and from 10 to 350 is 340, which becomes -20. A half turn stays +180.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + AngleBetween(from, to) * Clamp01(t);
}

float MoveTowards(float value, float target, float maxStep) {
    if (std::abs(target - value) <= maxStep) return target;
    return value + (target > value ? maxStep : -maxStep);
}

Vec3 MoveTowards(const Vec3& value, const Vec3& target, float maxStep) {
    const float distance = glm::distance(value, target);
    // The zero test matters for a negative `maxStep`, which gets past the first test and would
    // then divide by zero.
    if (distance <= maxStep || distance == 0) return target;
    return value + (target - value) * (maxStep / distance);
}

float SmoothDamp(float value, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(value, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(const Vec3& value, const Vec3& target, Vec3& velocity, float smoothTime,
                float deltaTime) {
    return Damp(value, target, velocity, smoothTime, deltaTime);
}

float SmoothDampAngle(float value, float target, float& velocity, float smoothTime,
                      float deltaTime) {
    // The target is replaced by its nearest equivalent, so going from 350 to 10 aims at 370. The
    // result is therefore not wrapped into 0..360.
    return Damp(value, value + AngleBetween(value, target), velocity, smoothTime, deltaTime);
}

Vec2 Normalized(const Vec2& vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(const Vec3& vector) {
    return UnitOrZero(vector);
}

float AngleBetween(const Vec3& from, const Vec3& to) {
    // Both arguments scale with the lengths alike, so the inputs need not be unit vectors, and
    // small angles keep the precision that an arc cosine would lose.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * kRadiansToDegrees;
}

float AngleBetween(const Quat& from, const Quat& to) {
    const Quat turn = glm::conjugate(from) * to;
    const float sine = glm::length(Vec3(turn.x, turn.y, turn.z));
    // A quaternion and its negative are the same rotation; taking |w| picks the shorter of the two
    // readings and keeps the result within 180.
    return 2 * std::atan2(sine, std::abs(turn.w)) * kRadiansToDegrees;
}

Quat AxisAngle(const Vec3& axis, float degrees) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = degrees * kDegreesToRadians;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    // `level` is never negative, so pitch stays within a quarter turn either way; wrapping later
    // shows -30 as 330.
    glm::dvec3 radians(std::atan2(-axes[2].y, level), 0, 0);

    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    constexpr double kNearlyVertical = 1e-4;
    if (level < kNearlyVertical) {
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    } else {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    }

    // Rounding just below zero must not read as a full turn.
    const auto wrap = [](double angle) {
        constexpr double kNoise = 1e-6;
        return std::abs(angle) < kNoise ? 0 : Repeat(static_cast<float>(glm::degrees(angle)), 360);
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or runs along `forward`, so it cannot fix the roll.
    if (x == Vec3(0)) return RotationBetween(kForward, z);
    return glm::quat_cast(Mat3(x, glm::cross(z, x), z));
}

Quat RotationBetween(const Vec3& from, const Vec3& to) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    const float cosine = glm::dot(start, end);
    constexpr float kOpposite = -0.999999f;
    // Opposite directions have a cross product near zero and so give no axis; a half turn about
    // any perpendicular does the job.
    if (cosine < kOpposite) return AxisAngle(AnyPerpendicular(start), 180);
    // (1 + cos, sin * axis) points the same way as the half-angle quaternion, so normalizing it is
    // enough: for 90 degrees, (1, axis) becomes about (0.707, 0.707 * axis).
    return glm::normalize(Quat(1 + cosine, glm::cross(start, end)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns, not the rows, makes the scale act before the rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace engine
