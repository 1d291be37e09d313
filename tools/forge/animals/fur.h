#pragma once

#include <vector>

#include "forge/animals/anatomy.h"
#include "forge/animals/atlas.h"

namespace forge::animals {

/// Grows the species' locks and crest on the solids that are in `pieces`, and adds them to it.
/// They are cards, which the painter cuts into hairs.
void AddFur(std::vector<Piece>& pieces, const Anatomy& anatomy);

}  // namespace forge::animals
