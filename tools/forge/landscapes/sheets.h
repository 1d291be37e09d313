#pragma once

#include "forge/landscapes/recipe.h"

namespace forge::landscapes {

/// Draws a finished site with the game's renderer: its opening view at full size, and a sheet of
/// what else the hunter can see, by day and by night.
void DrawSheets(Job& job, const Site& site);

}  // namespace forge::landscapes
