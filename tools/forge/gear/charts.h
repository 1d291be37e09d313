#pragma once

#include <vector>

#include "forge/gear/assembly.h"

namespace forge::gear {

/// A patch of one solid that lies flat in the texture, with a margin of its own around it.
struct Chart {
    std::size_t solid = 0;
    std::vector<std::size_t> triangles = {};
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
    float texelSize = 1;  ///< In millimetres.
};

/// Gives every triangle a place of its own in a square texture, as large as will fit. Afterwards
/// the solids' triangles share no vertices. Throws if the texture is too small.
std::vector<Chart> Unwrap(std::vector<Solid>& solids, int textureSize);

}  // namespace forge::gear
