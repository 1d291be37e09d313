#pragma once

#include "forge/core/mesh.h"
#include "forge/landscapes/recipe.h"

namespace forge::landscapes {

/// A boulder or a tower of rock, standing on the origin and reaching a little below it. A vertex's
/// colour is unlit, and its alpha says how open to the sky it is. It has no texture coordinates.
Mesh CarveRock(const PropKind& kind, Generator& random);

}  // namespace forge::landscapes
