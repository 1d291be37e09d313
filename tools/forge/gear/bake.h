#pragma once

#include <vector>

#include "forge/core/image.h"
#include "forge/gear/assembly.h"

namespace forge::gear {

/// A light that is baked in, shining down more than sideways.
struct Lamp {
    Vec3 position{0};
    Vec3 color{1};
    float reach = 1000;  ///< Where it has dropped to half.
};

struct BakeSettings {
    int textureSize = 1024;
    float shadeReach = 35;  ///< Surfaces nearer to each other than this shade each other.
    /// With lamps the texture holds the finished light and is opaque; without, it is left for the
    /// gear shader to light, and its alpha is the gloss.
    std::vector<Lamp> lamps = {};
};

/// Unwraps the solids and paints them, with the shade they cast on each other, into one texture.
/// Their second texture coordinates become (metal, glow).
Image Bake(std::vector<Solid>& solids, const BakeSettings& settings);

}  // namespace forge::gear
