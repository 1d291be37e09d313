#pragma once

#include <vector>

#include "forge/animals/species.h"
#include "forge/core/image.h"

namespace forge::animals {

/// The centre lines and radii of the right horn's beam and tines, in the model's space.
std::vector<std::vector<Vec4>> HornLines(const Horns& horns, const Head& head);

/// Both horns, in the model's space. v runs from root to tip.
Mesh BuildHorns(const Horns& horns, const Head& head);

Image PaintHorns(const Horns& horns, const Palette& colors);

}  // namespace forge::animals
