#pragma once

#include "forge/core/image.h"
#include "forge/landscapes/recipe.h"

/// The scenery's painted textures. They only modulate: mid grey leaves a vertex's colour as it is.
namespace forge::landscapes {

Image PaintSprigs();
/// Where a point of one sprig lies in that picture: x across it, y from its stalk to its tip.
Vec2 SprigUv(Sprig sprig, Vec2 point);

/// Each tuft is twice as wide as it is high.
Image PaintTufts();
Vec2 TuftUv(Tuft tuft, Vec2 point);

/// Tiles. Red is the grain of turf, green that of bare earth.
Image PaintGroundGrain(const Soil& soil);
Image PaintStone(float strata);
Image PaintRipples();

}  // namespace forge::landscapes
