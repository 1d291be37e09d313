#pragma once

#include <limits>

#include "engine/core/math.h"

namespace engine {

class Collider;

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// Where something met a collider.
struct Hit {
    /// Never null, and good until the end of the frame.
    Collider* collider = nullptr;

    /// On the collider's surface, and pointing out of it.
    Vec3 point{0};
    Vec3 normal{0};

    /// How far the ray or the sphere had gone.
    float distance = 0;
};

}  // namespace engine
