#pragma once

#include "forge/landscapes/landscape.h"

namespace forge::landscapes {

/// The whole ground, lake beds included, in triangles that grow with the distance from the path.
/// Its texture coordinates point into the picture of `PaintGround`.
Mesh ShapeGround(const Landscape& landscape);

/// The lit ground from above, finest in front of the path. Alpha is how grassy it is.
Image PaintGround(const Landscape& landscape, const Shadows& shadows);

/// The part of `ground` that lies above the water.
Mesh DryLand(const Mesh& ground);
/// The water's surface over the rest. Alpha is how much of the bed shows through.
Mesh WaterOver(const Mesh& ground, const Soil& soil);

}  // namespace forge::landscapes
