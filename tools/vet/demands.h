#pragma once

#include <vector>

#include "content/data/level_data.h"
#include "content/data/weapon_table_data.h"

namespace vet {

/// Every piece of gear, class by class in the store's order.
std::vector<const kestrova::WeaponTableData*> AllGear();

/// All that a region's missions give.
int MedalsIn(std::string_view region);

/// Whether this weapon, or these goggles or this vehicle, meet the mission's demands on their kind.
bool Meets(const kestrova::WeaponData& gear, const kestrova::LevelData& level);

/// With gear that has a cash price and is unlocked in or before the mission's region, fully
/// upgraded.
bool CanBeMet(const kestrova::LevelData& level);

}  // namespace vet
