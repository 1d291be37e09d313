#pragma once

#include "content/data/weapon_table_data.h"

namespace kestrova {

/// Wipes the profile and plays the first two regions' missions on paper, buying and upgrading what
/// each demands. Writes a line for each to "levelTest.csv"; docs/devtools.md names the columns.
///
/// With `isdiamond`, new weapons are priced in gold.
void testValue(bool isdiamond);

/// The part whose next level does the most for a need, as `LevelRequireManager::GotoItem` counts
/// those; -1 when none helps.
int GotoUpgradeItem(int type, const WeaponTableData& table);

}  // namespace kestrova
