#pragma once

#include <vector>

#include "forge/core/image.h"

namespace forge::sprites {

struct Atlas {
    Image picture;
    std::vector<glm::ivec4> rects;  ///< x, y, width and height of each sprite, in their order.
};

/// Packs `sprites` into a picture of that width and as little height as it can. Each is framed by
/// copies of its edge pixels, so that mipmaps do not mix neighbours. Throws if one is too wide.
Atlas Pack(const std::vector<Image>& sprites, int width);

}  // namespace forge::sprites
