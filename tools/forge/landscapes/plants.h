#pragma once

#include "forge/core/mesh.h"
#include "forge/landscapes/recipe.h"

namespace forge::landscapes {

/// A tree or bush of two-sided cards and tubes, standing on the origin and mapped to the picture of
/// `PaintSprigs`. A vertex's colour is unlit, and its alpha says how open to the sky it is.
Mesh GrowPlant(const PropKind& kind, Generator& random);

}  // namespace forge::landscapes
