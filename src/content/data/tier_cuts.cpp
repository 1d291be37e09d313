/*
 * Edits data rows in place to suit a weak device. For a level the tier picks one helper, and tiers
 * other than Lowest and Low change nothing. The two list overloads remove rows, and do so on
 * Lowest alone.
 */
#include "content/data/tier_cuts.h"

namespace kestrova {
namespace {

bool HuntsBirds(const LevelData& level) {
    return level.animType == AnimalData::AnimalType::Bird;
}

void CutToLowest(LevelData& level, bool usesLowScene) {
    // There are no goggles and no charges.
    if (!level.isTruckDamperRequire() && !level.isTruckSpringRequire())
        level.requireTypeFour.clear();
    level.attackPlayerValue = -1;

    // The caps only lower a value: a goal of 5 becomes 4 with birds and 2 with other animals,
    // while a goal of 1 stays.
    const int mostAnimals = HuntsBirds(level) ? 4 : 2;
    level.goal = std::min(level.goal, mostAnimals);
    level.minSpwanCount = std::min(level.minSpwanCount, mostAnimals);
    if (!HuntsBirds(level) && engine::Contains(level.target, "bear")) level.target = "tiger_young";

    level.ScenceName = engine::ReplaceAll(level.ScenceName, "night", "day");
    // Cut a level only once, since a second pass would append the suffix again.
    if (usesLowScene) level.ScenceName += "_low";
}

void CutToLow(LevelData& level) {
    int highestGoal = 4;
    // A wave goal of 8 stays 8 with birds and becomes 6 otherwise; outside wave mode it becomes 4.
    if (level.gameMode == LevelData::GameMode::Wave_Mode) highestGoal = HuntsBirds(level) ? 10 : 6;
    level.goal = std::min(level.goal, highestGoal);
}

}  // namespace

void CutToTier(LevelData& level, PerformanceLevel tier, bool usesLowScene) {
    if (tier == PerformanceLevel::Lowest) CutToLowest(level, usesLowScene);
    if (tier == PerformanceLevel::Low) CutToLow(level);
}

void CutToTier(std::vector<AchievementData>& achievements, PerformanceLevel tier) {
    if (tier != PerformanceLevel::Lowest) return;
    std::erase_if(achievements, [](const AchievementData& row) {
        using enum AchievementData::AchievementType;
        return row.achievementType == ANIMAL_ORGAN_COUNT || row.achievementType == ITEM_BATTERY;
    });
}

void CutToTier(std::vector<TipsData>& tips, PerformanceLevel tier) {
    if (tier != PerformanceLevel::Lowest) return;
    std::erase_if(tips, [](const TipsData& tip) { return !tip.isYable; });
}

}  // namespace kestrova
