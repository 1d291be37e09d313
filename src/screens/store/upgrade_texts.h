#pragma once

#include <string>
#include <string_view>

#include "screens/store/gear_stats.h"

namespace kestrova {

/// Empty for a kind that no gear has.
std::string_view PartName(int kind);

/// A stat as the bench writes it, without colour.
std::string BenchValueText(const GearStat& stat, const WeaponData& gear);

/// The same, red when it falls short, and followed in green by what the upgrade row `next` would
/// change. `next` may be null.
std::string BenchGainText(const GearStat& stat, const WeaponData& gear, const WeaponData* next,
                          bool fallsShort);

/// What the mission asks, in yellow; empty when it asks nothing or is null.
std::string BenchTargetText(const GearStat& stat, const LevelData* mission);

}  // namespace kestrova
