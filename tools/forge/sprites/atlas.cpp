/*
 * Packs sprites into one picture by keeping, for each column of cells, the height already filled.
 * Sprites are placed from tallest to shortest, and only once every place is known is the picture
 * sized and painted. Rectangles are stored by original index, so callers can match them to their
 * input.
 */
#include "forge/sprites/atlas.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace forge::sprites {
namespace {

/// The width of the frame, and the grid that sprites start on: two mipmap levels stay crisp.
constexpr int kCell = 4;

// Rounds up to whole cells and adds one for the frame on either side: 10 pixels take 3 + 2 = 5
// cells.
int CellsFor(int pixels) {
    return (pixels + kCell - 1) / kCell + 2;
}

}  // namespace

Atlas Pack(const std::vector<Image>& sprites, int width) {
    std::vector<std::size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sprites[a].Height() > sprites[b].Height();
    });

    // Tallest first, each goes where the skyline of those before it is lowest.
    Atlas atlas;
    atlas.rects.resize(sprites.size());
    std::vector<int> skyline(width / kCell);
    for (const std::size_t index : order) {
        const Image& sprite = sprites[index];
        const int columns = CellsFor(sprite.Width());
        if (columns > std::ssize(skyline))
            throw std::runtime_error("a sprite is wider than its atlas");
        const auto floorAt = [&](int left) {
            // A sprite rests on the highest column beneath it; any gap under the lower ones is
            // lost.
            return *std::max_element(skyline.begin() + left, skyline.begin() + left + columns);
        };
        int best = 0;
        for (int left = 1; left + columns <= std::ssize(skyline); ++left) {
            // The strict comparison keeps the leftmost of equally low places.
            if (floorAt(left) < floorAt(best)) best = left;
        }
        const int top = floorAt(best);
        std::fill_n(skyline.begin() + best, columns, top + CellsFor(sprite.Height()));
        // The rectangle skips the frame, so it covers the sprite alone.
        atlas.rects[index] = {(best + 1) * kCell, (top + 1) * kCell, sprite.Width(),
                              sprite.Height()};
    }

    atlas.picture = Image(width, *std::ranges::max_element(skyline) * kCell);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        Image framed = sprites[i].Cropped(-kCell, -kCell, CellsFor(sprites[i].Width()) * kCell,
                                          CellsFor(sprites[i].Height()) * kCell);
        atlas.picture.Paste(framed.Bleed(), atlas.rects[i].x - kCell, atlas.rects[i].y - kCell);
    }
    return atlas;
}

}  // namespace forge::sprites
