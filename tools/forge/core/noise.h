#pragma once

#include <cstdint>

#include "forge/core/math.h"

/// Smooth random fields. All are pure functions with features about one unit across: scale the
/// point for finer detail, and add an offset to it for an unrelated field.
///
/// A `period` above 0 makes the field repeat every that many units, so that a texture sampled by
/// `Fractal(uv * 8.0f, 4, 8)` tiles.
namespace forge::noise {

/// Scrambles the bits of `value`.
std::uint32_t Hash(std::uint32_t value);
/// A number in 0..1 for each lattice point, unrelated to its neighbours'.
float White(int x, int y = 0, int z = 0);

/// Blobs, in -1..1.
float Value(Vec2 point, int period = 0);
float Value(Vec3 point);

/// Even ripples without the lattice look of `Value`, in about -1..1.
float Gradient(Vec2 point, int period = 0);
float Gradient(Vec3 point);

/// `octaves` layers of `Gradient`, each twice as fine and half as strong, in about -1..1.
float Fractal(Vec2 point, int octaves, int period = 0);
float Fractal(Vec3 point, int octaves);

/// Sharp crests and smooth valleys, in 0..1.
float Ridged(Vec2 point, int octaves, int period = 0);

/// Where a point lies among randomly scattered seeds.
struct Cell {
    float nearest = 0;   ///< Distance to the nearest seed.
    float second = 0;    ///< Distance to the next; `second - nearest` is 0 along the cracks.
    float identity = 0;  ///< In 0..1, the same all over one cell.
};
Cell Cells(Vec2 point, int period = 0);
Cell Cells(Vec3 point);

}  // namespace forge::noise
