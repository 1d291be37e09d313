#pragma once

#include <array>
#include <utility>
#include <vector>

#include "forge/core/math.h"

namespace forge::animals {

/// Where a foot is, compared with standing square.
struct Footing {
    Vec3 offset{0};
    float tilt = 0;     ///< Of the foot about its toe; above 0 the heel rises.
    float fold = 0;     ///< Extra bend in the knee or the hock.
    float carried = 0;  ///< 0: the offset is over the ground. 1: it moves with the body.
};

/// The order of `Stance::feet`.
enum Leg { kRightFore, kLeftFore, kRightHind, kLeftHind, kLegCount };

constexpr bool IsFore(int leg) {
    return leg < kRightHind;
}
constexpr bool IsRight(int leg) {
    return leg == kRightFore || leg == kRightHind;
}

/// A posture in an animator's terms, which suits any species: all zero is standing square, lengths
/// are in statures and angles in degrees. Turns are (pitch down, yaw right, roll onto the left
/// side). Stances add up, so that one movement can be laid over another.
struct Stance {
    Vec3 shift{0};
    Vec3 turn{0};
    float arch = 0;  ///< Of the back, upward.
    float curl = 0;  ///< Of the back, to the right.
    Vec3 neck{0};
    Vec3 head{0};  ///< Its pitch does not follow the neck's.
    float jaw = 0;
    Vec2 ears{0};      ///< How far back the right and the left one lie.
    Vec2 tail{0};      ///< Up, and to the right.
    Vec3 wings{0};     ///< Up at the shoulder, up at the wrist, and swept back.
    float fallen = 0;  ///< At 1 the trunk rests on the ground, whatever `shift` says.
    std::array<Footing, kLegCount> feet{};
};

Stance operator+(const Stance& a, const Stance& b);
Stance operator*(const Stance& stance, float factor);
Stance Mix(const Stance& from, const Stance& to, float share);

/// Stances at rising times.
using Timeline = std::vector<std::pair<float, Stance>>;

/// Passes smoothly through the keys without overshooting any, and holds the first and the last.
Stance StanceAt(const Timeline& keys, float time);

}  // namespace forge::animals
