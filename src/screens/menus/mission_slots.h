#pragma once

#include <array>
#include <string>

#include "content/data/level_data.h"

namespace kestrova {

/// What a region offers in each of the four modes, and which of them the player has chosen. The
/// choice is remembered for the run.
class MissionSlots {
public:
    enum Slot { Campaign, Bounty, Special, Challenge, kCount };

    MissionSlots() = default;

    /// Asks the mission runner, and takes up the last choice unless that was the challenge or has
    /// run out.
    explicit MissionSlots(std::string region);

    /// By the player's level.
    static bool IsUnlocked(int slot);

    /// Null when the mode has nothing to offer.
    const LevelData* Mission(int slot) const { return showMissionDatas[slot]; }
    const LevelData* SelectedMission() const { return Mission(currentSelectMission); }
    int Selected() const { return currentSelectMission; }
    bool IsAvailable(int slot) const { return IsUnlocked(slot) && Mission(slot); }
    const std::string& Region() const { return region_; }

    /// A slot that is not available leaves the choice as it is.
    void Select(int slot);

private:
    int FirstChoice() const;

    std::string region_;
    std::array<const LevelData*, kCount> showMissionDatas{};
    int currentSelectMission = Campaign;
};

}  // namespace kestrova
