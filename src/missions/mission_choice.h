#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/data/level_data.h"

namespace kestrova {

/// Which mission a region offers in each mode.
///
/// Story and boss missions come in the order of the table. The other two modes offer a pair drawn
/// for the player's level, which lasts until one of the two is won or the game is closed. Any
/// mission that is handed out may be null: there is none, or none left.
class MissionChoice {
public:
    using MissionMode = LevelData::MissionMode;
    using MissionList = std::vector<LevelData*>;

    /// The random mission, and the special one.
    using Pair = std::array<LevelData*, 2>;

    LevelData* GetCurrentMissionByMode(std::string_view regionName, MissionMode mode);
    LevelData* GetRandomLevelData(std::string_view regionName, MissionMode mode);

    /// Draws a new pair, or replaces the one of the two that was won. If nothing else qualifies,
    /// that one stays.
    Pair UpdateRandomMission(std::string_view regionName);
    Pair UpdateRandomMission(std::string_view regionName, const LevelData& levelData);

    /// The mission that is next in the region and mode of one that was just played.
    LevelData* LevelDataGetCurrentMissionWon(const LevelData& levelData);

    static int GetCurrentLevelModeCount(std::string_view regionName, MissionMode mode);

    /// Those that a player of this level may be given.
    static MissionList FilterLevelData(const MissionList& list, int level,
                                       const LevelData* exclude = nullptr);

    /// Empty, after logging it, when the list is too short.
    static MissionList PickUp(int num, const MissionList& list);

    /// Of the last lookup.
    const std::string& CurrentRegionName() const { return regionName_; }

private:
    engine::TextMap<Pair> mRandomLevelData;
    std::string regionName_;
};

}  // namespace kestrova
