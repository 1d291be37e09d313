/*
 * Does plane geometry on x and z, leaving height out. A `Vec3` converts implicitly, so it can be
 * passed wherever this type is expected; `toVector3` goes back with a height the caller supplies.
 * Lengths and comparisons all rest on `Dot`.
 */
#pragma once

#include <cmath>

#include "framework/core/vocabulary.h"

namespace kestrova {

/// A vector on the ground plane.
struct VectorXZ {
    /// Shorter than this counts as zero.
    static constexpr float kEpsilon = 1e-5f;

    constexpr VectorXZ() = default;
    constexpr VectorXZ(float alongX, float alongZ) : x(alongX), z(alongZ) {}

    /// Drops the height.
    constexpr VectorXZ(const Vec3& vector) : x(vector.x), z(vector.z) {}

    static constexpr VectorXZ zero() { return {}; }
    static constexpr float Dot(VectorXZ lhs, VectorXZ rhs) { return lhs.x * rhs.x + lhs.z * rhs.z; }
    static constexpr float SqrMagnitude(VectorXZ a) { return Dot(a, a); }
    // Given two `Vec3` points, this is the level distance: (0, 5, 0) to (3, 9, 4) gives 5.
    static float Distance(VectorXZ a, VectorXZ b) { return (a - b).magnitude(); }

    constexpr float sqrMagnitude() const { return SqrMagnitude(*this); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The length test keeps a zero vector from being divided by zero.
    VectorXZ normalized() const { return magnitude() > kEpsilon ? *this / magnitude() : zero(); }
    void Normalize() { *this = normalized(); }

    constexpr Vec3 toVector3(float y = 0) const { return {x, y, z}; }

    constexpr VectorXZ operator-() const { return {-x, -z}; }
    friend constexpr VectorXZ operator+(VectorXZ a, VectorXZ b) { return {a.x + b.x, a.z + b.z}; }
    friend constexpr VectorXZ operator-(VectorXZ a, VectorXZ b) { return {a.x - b.x, a.z - b.z}; }
    friend constexpr VectorXZ operator*(VectorXZ a, float d) { return {a.x * d, a.z * d}; }
    friend constexpr VectorXZ operator*(float d, VectorXZ a) { return a * d; }
    friend constexpr VectorXZ operator/(VectorXZ a, float d) { return {a.x / d, a.z / d}; }
    // Equal means closer than `kEpsilon`, compared squared to save the root. It does not chain: x
    // values of 0, 0.000006 and 0.000012 are equal as neighbours, but the outer two are not.
    friend constexpr bool operator==(VectorXZ a, VectorXZ b) {
        return SqrMagnitude(a - b) < kEpsilon * kEpsilon;
    }

    float x = 0;
    float z = 0;
};

}  // namespace kestrova
