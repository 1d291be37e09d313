#pragma once

#include <string>

#include "content/data/level_data.h"

namespace kestrova {

/// How far the player has come in each region.
class RegionProgress {
public:
    /// Whether a region is unlocked.
    static bool GetCurrentRegionState(std::string_view name);
    static void SetCurrentRegionState(std::string_view name);

    /// Missions won in one region and mode, under the key that `ProgressKey` makes.
    static std::string ProgressKey(std::string_view region, LevelData::MissionMode mode);
    static int GetRegionLevelProgress(std::string_view key);
    static void SetRegionLevelProgress(std::string_view key, int n);
    static void AddRegionLevelName(std::string_view key);

    /// Medals.
    static int GetHaveStarCount(std::string_view region);
    static void SetHaveStarCount(std::string_view region, int n);
    static void AddHaveStarCount(std::string_view region, int n);

    /// The region that the menus show; at first, the first one.
    static std::string GetCurrentRegionName();
    static void SetCurrentRegion(std::string_view name);

    /// Whether the player has been told that this region is unlocked.
    static bool GetCurrentRegionTips(std::string_view region);
    static void SetCurrentRegionTipsOk(std::string_view region);

    /// Missions lost in a row.
    static int GetGameFaiure();
    static void AddGameFaiure();
    static void RemoveGameFaiure();

    /// The slot chosen in a region during this run, or -1.
    static int GetCurrentSelectMission(std::string_view region);
    static void SetCurrentSelectMission(std::string_view region, int index);
    static void ClearSelectMission() { mRegionSelectMission.clear(); }

protected:
    /// Unlocks what the medals have earned, and makes the last unlocked region the current one.
    static void UnlockRegions();

private:
    static inline engine::TextMap<int> mRegionSelectMission;
};

}  // namespace kestrova
