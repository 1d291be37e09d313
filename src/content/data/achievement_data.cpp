/*
 * Maps achievement rows to their table columns and turns the three separate grade columns into
 * lists. Both lists are cut to the same grade count, so one index fits a threshold and its reward.
 */
#include "content/data/achievement_data.h"

namespace kestrova {

namespace {

// Needs at least one value, since the clamp's upper bound is the list's size. Of three values, a
// count of 0 keeps one and a count of 5 keeps three.
std::vector<int> FirstOf(std::vector<int> values, int count) {
    values.resize(std::clamp<std::ptrdiff_t>(count, 1, std::ssize(values)));
    return values;
}

}  // namespace

// The player's standing is left out, as it does not come from the table. `Description` alone would
// name the method here, so the engine's type needs its namespace.
void AchievementData::Describe(engine::Description<AchievementData>& type) {
    type.Field("achievementName", &AchievementData::achievementName);
    type.Field("achievementType", &AchievementData::achievementType);
    type.Field("achievementGradeCount", &AchievementData::achievementGradeCount);
    type.Field("gradeOneValue", &AchievementData::gradeOneValue);
    type.Field("gradeTwoValue", &AchievementData::gradeTwoValue);
    type.Field("gradeThirdValue", &AchievementData::gradeThirdValue);
    type.Field("rewardType", &AchievementData::rewardType);
    type.Field("rewardOneValue", &AchievementData::rewardOneValue);
    type.Field("rewardTwoValue", &AchievementData::rewardTwoValue);
    type.Field("rewardThirdValue", &AchievementData::rewardThirdValue);
    type.Field("achievementRequire1", &AchievementData::achievementRequire1);
    type.Field("achievementRequire2", &AchievementData::achievementRequire2);
    type.Field("description", &AchievementData::description);
    type.Field("title", &AchievementData::title);
}

std::vector<int> AchievementData::GradeValue() const {
    return FirstOf({gradeOneValue, gradeTwoValue, gradeThirdValue}, achievementGradeCount);
}

std::vector<int> AchievementData::RewardValue() const {
    return FirstOf({rewardOneValue, rewardTwoValue, rewardThirdValue}, achievementGradeCount);
}

std::string AchievementData::Description() const {
    const std::vector<int> thresholds = GradeValue();
    // With three grades, a getGrade of -1 picks threshold 0, and 0 picks threshold 1. Once the
    // last is claimed, 2 would lead to 3 and is held at 2.
    const auto next = std::clamp<std::ptrdiff_t>(getGrade + 1L, 0, std::ssize(thresholds) - 1);
    return engine::ReplaceAll(description, "*", std::to_string(thresholds[next]));
}

}  // namespace kestrova
