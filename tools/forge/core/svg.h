#pragma once

#include <string_view>

#include "forge/core/image.h"

namespace forge {

/// Draws an SVG document to fill a picture of that size. Throws if it is malformed.
Image RenderSvg(std::string_view document, int width, int height);

}  // namespace forge
