#pragma once

#include <optional>
#include <vector>

#include "forge/animals/anatomy.h"
#include "forge/animals/atlas.h"
#include "forge/core/image.h"

namespace forge::animals {

/// The pictures that are wrapped around one species.
struct Coats {
    Image usual;
    std::optional<Image> boss;
    /// The colour of the body region that a shot strikes.
    Image mask;
};

/// Paints unwrapped pieces: markings, hair, eyes and mouth, with the shade of the folds.
Coats PaintCoats(const Anatomy& anatomy, const std::vector<Piece>& pieces, int size);

}  // namespace forge::animals
