#pragma once

/// What the world's layers hold.
namespace kestrova::layer {

inline constexpr int kWater = 4;

/// Practice targets too.
inline constexpr int kAnimal = 9;

/// What animals walk around.
inline constexpr int kObstacle = 10;
inline constexpr int kGround = 11;

/// An animal's meshes, while they cast a shadow.
inline constexpr int kShadowCaster = 12;
inline constexpr int kWeapon = 13;

/// Scenery that stops shots.
inline constexpr int kCover = 21;

}  // namespace kestrova::layer
