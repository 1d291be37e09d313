#pragma once

#include <optional>

#include "forge/gear/hand_rig.h"
#include "forge/gear/triangle_tree.h"

namespace forge::gear {

/// How a hand should take hold of something, in that thing's space.
struct Approach {
    Side side = Side::Right;
    Vec3 target{0};
    Vec3 palm{0, -1, 0};    ///< The way the palm faces, and the way the hand comes in.
    Vec3 fingers{0, 0, 1};  ///< From the wrist to the knuckles.
    /// The point of the hand's space that is brought to `target`, unless the palm touches first.
    Vec3 seat{0, -14, 72};
    /// Where a digit's tip should go. The others wrap around whatever they find.
    std::array<std::optional<Vec3>, kDigitCount> tips = {};
    float padding = 0;  ///< Room to leave for another hand underneath.
};

struct Grasp {
    Pose wrist = {};
    HandShape shape = kRelaxedHand;
};

/// Lays the palm against `object` and closes each digit until it lies on the surface.
Grasp SolveGrasp(const Approach& approach, const TriangleTree& object);

}  // namespace forge::gear
