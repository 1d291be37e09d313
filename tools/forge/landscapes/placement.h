#pragma once

#include <vector>

#include "forge/landscapes/layout.h"

namespace forge::landscapes {

/// The props that the recipe places one by one.
std::vector<Instance> PlaceByHand(const Site& site, const Terrain& terrain, const Kit& kit);

/// Adds thickets that screen the exits, and what the site and its region strew. None of it stands
/// in a lane or hides a place of `nodes`.
void Strew(const Site& site, const Terrain& terrain, const Kit& kit,
           const std::vector<NavigationNode>& nodes, std::vector<Instance>& props);

}  // namespace forge::landscapes
