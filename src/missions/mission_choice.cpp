/*
 * Finds the mission to offer for a region and mode. Level and challenge missions are looked up by
 * the saved progress, which serves as an index into the region's list. The other modes go through
 * GetRandomLevelData, which keeps one drawn pair per region in mRandomLevelData and fills it on
 * first use. Every draw takes the same path: FilterLevelData narrows the list to the player's
 * level, then PickUp takes one.
 */
#include "missions/mission_choice.h"

#include "content/data/data_manager.h"
#include "missions/draw.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;
using MissionMode = LevelData::MissionMode;
using MissionList = MissionChoice::MissionList;

const MissionList* ListOrLog(std::string_view region, MissionMode mode) {
    const MissionList* list = DataManager::GetLevelDataList(region, mode);
    if (!list) Log::Warning("eroo!!!");
    return list;
}

std::size_t Progress(std::string_view region, MissionMode mode) {
    // A negative progress must become 0 before it turns into a size_t, where it would be a huge
    // index.
    return std::max(Profile::GetRegionLevelProgress(Profile::ProgressKey(region, mode)), 0);
}

LevelData* NextInOrder(std::string_view region, MissionMode mode) {
    const MissionList* list = ListOrLog(region, mode);
    const std::size_t progress = Progress(region, mode);
    // Progress counts from 0, so in a list of 10 a progress of 9 gives the last mission and 10
    // gives null.
    return list && progress < list->size() ? (*list)[progress] : nullptr;
}

/// A mission other than `old`, or `old` itself if there is no other.
LevelData* DrawInPlaceOf(LevelData* old, std::string_view region, MissionMode mode) {
    // A missing list is treated like an empty one: PickUp logs it and `old` is kept.
    const MissionList* list = DataManager::GetLevelDataList(region, mode);
    const MissionList drawn =
        MissionChoice::PickUp(1, MissionChoice::FilterLevelData(list ? *list : MissionList(),
                                                                Profile::GetPlayerLevel(), old));
    return drawn.empty() ? old : drawn.front();
}

}  // namespace

LevelData* MissionChoice::GetCurrentMissionByMode(std::string_view regionName, MissionMode mode) {
    regionName_ = regionName;
    if (mode == MissionMode::LevelMode || mode == MissionMode::ChallengeMode) {
        return NextInOrder(regionName, mode);
    }
    // The list is looked up here only to log its absence and to avoid a draw for a mode that the
    // region lacks.
    return ListOrLog(regionName, mode) ? GetRandomLevelData(regionName, mode) : nullptr;
}

LevelData* MissionChoice::GetRandomLevelData(std::string_view regionName, MissionMode mode) {
    // With this flag set, nothing is drawn or stored: the mission follows the saved progress
    // instead.
    if (Profile::debugRandomLevel) {
        const MissionList* list = ListOrLog(regionName, mode);
        return list ? (*list)[std::min(Progress(regionName, mode), list->size() - 1)] : nullptr;
    }
    const auto held = mRandomLevelData.find(regionName);
    // Both missions are drawn together, whichever mode asks first, so a later request for the
    // other mode finds its mission already chosen.
    const Pair pair =
        held == mRandomLevelData.end() ? UpdateRandomMission(regionName) : held->second;
    return pair[mode == MissionMode::RandomMode ? 0 : 1];
}

MissionChoice::Pair MissionChoice::UpdateRandomMission(std::string_view regionName) {
    // Any pair held for the region is overwritten. Nothing is excluded from the draw, so the same
    // missions may come up again.
    return mRandomLevelData[std::string(regionName)] = {
               DrawInPlaceOf(nullptr, regionName, MissionMode::RandomMode),
               DrawInPlaceOf(nullptr, regionName, MissionMode::SpecialMode)};
}

MissionChoice::Pair MissionChoice::UpdateRandomMission(std::string_view regionName,
                                                       const LevelData& levelData) {
    const auto held = mRandomLevelData.find(regionName);
    if (held == mRandomLevelData.end()) {
        Log::Warning("Random Level Erro!!!!Player Level={}", Profile::GetPlayerLevel());
        return UpdateRandomMission(regionName);
    }

    // These are references into the map, so assigning to one updates the stored pair. The other
    // mission stays as it is.
    auto& [random, special] = held->second;
    // Missions are told apart by name. Whatever is not the random one is taken for the special
    // one.
    if (random && random->LevelName == levelData.LevelName) {
        random = DrawInPlaceOf(random, regionName, MissionMode::RandomMode);
    } else {
        special = DrawInPlaceOf(special, regionName, MissionMode::SpecialMode);
    }
    return held->second;
}

LevelData* MissionChoice::LevelDataGetCurrentMissionWon(const LevelData& levelData) {
    regionName_ = levelData.RegionName;
    Profile::ClearSelectMission();
    // The answer rests on the progress saved at this moment, so a win has to be counted before
    // this call for the next mission to come up.
    return NextInOrder(levelData.RegionName, levelData.missionMode);
}

int MissionChoice::GetCurrentLevelModeCount(std::string_view regionName, MissionMode mode) {
    const MissionList* list = DataManager::GetLevelDataList(regionName, mode);
    return list ? static_cast<int>(list->size()) : 0;
}

MissionList MissionChoice::FilterLevelData(const MissionList& list, int level,
                                           const LevelData* exclude) {
    // The filter works on a copy, which leaves the list of the data tables intact.
    MissionList fitting = list;
    std::erase_if(fitting, [&](const LevelData* mission) {
        const auto player = static_cast<float>(level);
        // Both limits are inclusive: a range of 5 to 10 admits levels 5 and 10 but not 11.
        // Exclusion goes by name, so another record with the same name drops out too.
        return player < mission->randMinLevel || player > mission->randMaxLevel ||
               (exclude && exclude->LevelName == mission->LevelName);
    });
    return fitting;
}

MissionList MissionChoice::PickUp(int num, const MissionList& list) {
    // A list of exactly `num` missions is long enough.
    if (std::ssize(list) >= num) return DrawInOrder(num, list);
    Log::Warning("Random Level Erro!!!!");
    return {};
}

}  // namespace kestrova
