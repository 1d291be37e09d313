#pragma once

#include "forge/core/image.h"
#include "forge/landscapes/recipe.h"

namespace forge::landscapes {

enum class Hour { Day, Night };

/// The sky once round, with +z in the middle and the sun or moon to the left of that. The height
/// above the picture's foot is the square root of the sine of the elevation.
Image PaintSky(const SkyColors& colors, Hour hour);

}  // namespace forge::landscapes
