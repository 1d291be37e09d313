#pragma once

#include <vector>

#include "forge/gear/assembly.h"

namespace forge::gear {

/// A gloved right hand and its sleeve, in the hand's space and bound to an arm's bones. The recipe
/// names the finishes of the glove's `back`, `palm`, `pads` and `thread`, and of the `sleeve`.
std::vector<Solid> BuildGlovedArm(const DataNode& recipe, const Catalogue& catalogue);

}  // namespace forge::gear
