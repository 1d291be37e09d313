#pragma once

#include <vector>

#include "forge/core/mesh.h"

namespace forge::animals {

/// What a piece of the model is made of, which decides how it is painted.
enum class Stuff { Hide, Jaw, Tail, EarBack, EarFront, Lock, Crest, Ivory, Feathers };

/// A piece of the right half of an animal.
struct Piece {
    Stuff stuff = Stuff::Hide;
    Mesh mesh = {};
    /// The size of a sheet whose `uv2` runs from 0 to 1 over it, which is laid into the texture
    /// whole. Zero for a solid, which is cut into patches.
    Vec2 sheet{0};
    float detail = 1;   ///< How finely it is painted, compared with the flanks.
    float strands = 0;  ///< The number of hairs or feathers across a sheet.
};

/// What one pixel of the texture shows.
struct Texel {
    int piece = -1;  ///< Below 0 for none.
    int triangle = 0;
    Vec3 shares{0};  ///< Of the triangle's corners.
};

/// Gives every piece a place of its own in a square texture of `size` pixels, by setting `uv`.
/// The head gets more pixels than the rest.
void Unwrap(std::vector<Piece>& pieces, int size);

/// Row by row, with a margin around each patch.
std::vector<Texel> Rasterize(const std::vector<Piece>& pieces, int size);

}  // namespace forge::animals
