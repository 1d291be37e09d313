#pragma once

#include <vector>

#include "content/data/achievement_data.h"
#include "content/data/level_data.h"
#include "content/data/tips_data.h"
#include "framework/core/performance_manager.h"

/// What weak devices do without.
namespace kestrova {

/// `usesLowScene` sends a mission to its scene's cheap twin, on the lowest tier only.
void CutToTier(LevelData& level, PerformanceLevel tier, bool usesLowScene);
void CutToTier(std::vector<AchievementData>& achievements, PerformanceLevel tier);
void CutToTier(std::vector<TipsData>& tips, PerformanceLevel tier);

}  // namespace kestrova
