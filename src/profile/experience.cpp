/*
 * Turns a running total of experience into a level, using the thresholds in DataManager.
 * AddPlayerValue raises the total and searches upward from the stored level, and the progress and
 * reward methods then read the result. The total is not reset at a new level, so thresholds are
 * compared with lifetime experience.
 */
#include "profile/experience.h"

#include <limits>

#include "content/data/data_manager.h"
#include "profile/stored_value.h"
#include "profile/wallet.h"

namespace kestrova {
namespace {

const StoredInt kTotal{"player_level_value_"};
const StoredInt kLevel{"player_level_", 1};

int ExperienceToLeave(int level) {
    return DataManager::GetPlayerExperienceValue(level).playerXP;
}

}  // namespace

int Experience::GetPlayerLevel() {
    // A stored level of 0 or less is read as 1.
    return std::max(kLevel.Get(), 1);
}

bool Experience::AddPlayerValue(int value) {
    kTotal.Add(value);
    // The search starts at the present level, so a changed table or a negative value cannot lower
    // it.
    const int level = FromPlayerValueToLevel(GetPlayerLevel(), kTotal.Get());
    if (level == GetPlayerLevel()) return false;
    kLevel.Set(level);
    return true;
}

int Experience::FromPlayerValueToLevel(int level, int total) {
    // Thresholds stop rising at the largest integer, so the search must stop short of that.
    total = std::min(total, std::numeric_limits<int>::max() - 1);
    while (level < std::numeric_limits<int>::max() && ExperienceToLeave(level) <= total) ++level;
    // Reaching a threshold exactly is enough: if leaving level 1 takes 100 and leaving level 2
    // takes 250, a total of 100 gives level 2.
    return level;
}

float Experience::GetPlayerLevelProgress() {
    const int level = GetPlayerLevel();
    return engine::InverseLerp(static_cast<float>(ExperienceToLeave(level - 1)),
                               static_cast<float>(ExperienceToLeave(level)),
                               static_cast<float>(kTotal.Get()));
}

int Experience::GetPlayerLevelupReward() {
    // The reward sits in the row of the level just left, so a player at level 5 is paid from row
    // 4.
    return DataManager::GetPlayerExperienceValue(GetPlayerLevel() - 1).levelupReward;
}

void Experience::AddPlayerLevelupReward() {
    Wallet::AddConisTwo(GetPlayerLevelupReward());
}

}  // namespace kestrova
