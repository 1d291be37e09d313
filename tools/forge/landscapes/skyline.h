#pragma once

#include "forge/core/mesh.h"
#include "forge/landscapes/light.h"

namespace forge::landscapes {

/// The mountains ahead of a site as they look from it, lit and hazy, against a clear background.
Image PaintSkyline(const Site& site, const Lighting& lighting);

/// A wall round the land that shows that picture ahead and its mirror image behind, cut down to the
/// mountains' outline.
Mesh SkylineWall(const Image& skyline);

}  // namespace forge::landscapes
