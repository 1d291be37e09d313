/*
 * Fills four slots for one region with missions and settles which slot is chosen. The constructor
 * stores the missions first, because the first choice is made by looking at them. Each choice is
 * written back to the profile, where the next visit to the region finds it.
 */
#include "screens/menus/mission_slots.h"

#include "missions/game_manager.h"
#include "profile/player_data_manager.h"

namespace kestrova {

MissionSlots::MissionSlots(std::string region) : region_(std::move(region)) {
    using enum LevelData::MissionMode;
    showMissionDatas = {Missions().GetCurrentMissionByMode(region_, LevelMode),
                        Missions().GetRandomLevelData(region_, RandomMode),
                        Missions().GetRandomLevelData(region_, SpecialMode),
                        Missions().GetCurrentMissionByMode(region_, ChallengeMode)};
    currentSelectMission = FirstChoice();
    PlayerDataManager::SetCurrentSelectMission(region_, currentSelectMission);
}

// A remembered challenge gives way to the campaign, then to the bounty, and comes back only if
// neither has a mission.
int MissionSlots::FirstChoice() const {
    const int remembered = PlayerDataManager::GetCurrentSelectMission(region_);
    if (remembered == Bounty || remembered == Special) return remembered;
    if (Mission(Campaign)) return Campaign;
    if (Mission(Bounty)) return Bounty;
    return remembered == Challenge ? Challenge : Special;
}

bool MissionSlots::IsUnlocked(int slot) {
    // Indexed by `Slot`: at level 2 the campaign and the bounty are open, while the other two wait
    // for level 3.
    static constexpr std::array kFromLevel{1, 2, 3, 3};
    return PlayerDataManager::GetPlayerLevel() >= kFromLevel[slot];
}

void MissionSlots::Select(int slot) {
    if (!IsAvailable(slot)) return;
    currentSelectMission = slot;
    PlayerDataManager::SetCurrentSelectMission(region_, slot);
}

}  // namespace kestrova
