#pragma once

#include <string>
#include <vector>

#include "framework/core/vocabulary.h"

namespace kestrova {

/// One achievement of up to three grades, together with the player's standing in it.
struct AchievementData {
    enum class AchievementType {
        ANIMAL_COUNT,
        ANIMAL_WEAPON_COUNT,
        ANIMAL_ORGAN_COUNT,
        ANIMAL_ENVIRONMENT_COUNT,
        ANIMAL_WEAPON_BIRD,
        ANIMAL_RARE_COUNT,
        WEAPON_UPGRADE_COUNT,
        WEAPON_UPGRADE_FINISH_COUNT,
        WEAPON_OWN_COUNT,
        WEAPON_BUY_SPEC,
        ITEM_DRINK,
        ITEM_SUMMONER,
        ITEM_BATTERY,
        ITEM_AIM_SHOOT,
        DIAMOND_BUY_COUNT,
        REGION_FINISH,
    };
    enum class RewardType { MONEY, DIAMOND, DRINK, SUMMONER, BATTERY, AIM_SHOOT };

    static void Describe(engine::Description<AchievementData>& type);

    /// One for each grade; always one to three of them, whatever the table says.
    std::vector<int> GradeValue() const;
    std::vector<int> RewardValue() const;

    /// With the next unclaimed grade's threshold in place of each "*".
    std::string Description() const;

    /// A grade has been reached and not yet announced.
    bool isTips() const { return currentTipsIndex < currentGrade; }

    std::string achievementName;
    AchievementType achievementType = AchievementType::ANIMAL_COUNT;
    int achievementGradeCount = 1;
    int gradeOneValue = 0;
    int gradeTwoValue = 0;
    int gradeThirdValue = 0;
    RewardType rewardType = RewardType::MONEY;
    int rewardOneValue = 0;
    int rewardTwoValue = 0;
    int rewardThirdValue = 0;
    std::string achievementRequire1;
    std::string achievementRequire2;
    std::string description;
    std::string title;

    /// Kept by the achievement manager: the highest grade reached, claimed and announced, from 0.
    int currentGrade = -1;
    int getGrade = -1;
    int currentTipsIndex = -1;
    int count = 0;
};

}  // namespace kestrova
