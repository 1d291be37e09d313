#pragma once

/// The layers that scenes and the hunter agree on.
namespace kestrova::layer {

inline constexpr int kWater = 4;

/// Also the range's practice targets.
inline constexpr int kAnimals = 9;

/// What animals walk around.
inline constexpr int kObstacles = 10;
inline constexpr int kGround = 11;

/// Only the weapon's camera draws it.
inline constexpr int kWeapon = 13;

/// Scenery that stops shots.
inline constexpr int kCover = 21;

}  // namespace kestrova::layer
