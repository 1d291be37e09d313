#pragma once

#include <vector>

#include "forge/animals/anatomy.h"
#include "forge/animals/atlas.h"

namespace forge::animals {

/// The right half of everything that the coat's texture covers, bound to its bones: the hide, the
/// jaw and the tail, and ears, teeth, claws, long hair and wings for those that have them.
std::vector<Piece> BuildPieces(const Anatomy& anatomy);

/// The whole animal as one mesh. A vertex's red is how warm it looks through the goggles, and its
/// alpha is 0 where the texture's alpha cuts a shape out of a sheet.
Mesh Assemble(const std::vector<Piece>& pieces);

}  // namespace forge::animals
