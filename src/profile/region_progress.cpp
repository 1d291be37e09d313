/*
 * Keeps region progress in stored integers and texts whose keys are built from region names, so a
 * renamed region starts from nothing. A region's bare name is the key of its unlock state, and
 * name plus mode is the key of its missions won. Only the chosen mission slot lives in memory.
 */
#include "profile/region_progress.h"

#include "content/data/data_manager.h"
#include "profile/stored_value.h"

namespace kestrova {
namespace {

const StoredText kCurrentRegion{"current_region_name_", "Empty"};
const StoredInt kFailures{"game_faiure_count_"};
// A lower value, such as the 0 of an absent key or a stored 1, still reads as not announced.
constexpr int kUnlockAnnounced = 2;

StoredInt Named(std::string_view key) {
    return {std::string(key)};
}

StoredInt Medals(std::string_view region) {
    return {fmt::format("have_star_count_{}", region)};
}

StoredInt UnlockTip(std::string_view region) {
    return {fmt::format("{}region_unlock_Tips", region)};
}

}  // namespace

void RegionProgress::UnlockRegions() {
    const RegionData* previous = nullptr;
    for (const RegionData* region : DataManager::GetRegionDataList(true)) {
        // The first region is unlocked without a condition. Each later one looks only at the
        // region before it: if that one asks for 20 medals, 20 open the next and 19 do not.
        // Nothing is locked again here.
        if (!previous || GetHaveStarCount(previous->RegionName) >= previous->unlockStarNum) {
            SetCurrentRegionState(region->RegionName);
        }
        // This runs for each unlocked region in list order, so the last write wins.
        if (GetCurrentRegionState(region->RegionName)) SetCurrentRegion(region->RegionName);
        previous = region;
    }
}

bool RegionProgress::GetCurrentRegionState(std::string_view name) {
    return Named(name).Get() > 0;
}

void RegionProgress::SetCurrentRegionState(std::string_view name) {
    Named(name).SetOn();
}

std::string RegionProgress::ProgressKey(std::string_view region, LevelData::MissionMode mode) {
    return fmt::format("{}{}", region, engine::EnumName(mode));
}

int RegionProgress::GetRegionLevelProgress(std::string_view key) {
    return std::max(Named(key).Get(), 0);
}

void RegionProgress::SetRegionLevelProgress(std::string_view key, int n) {
    Named(key).Set(n);
}

void RegionProgress::AddRegionLevelName(std::string_view key) {
    // Counts on from the clamped read, so a stored -5 becomes 1 and not -4.
    Named(key).Set(Saturate(GetRegionLevelProgress(key) + 1L));
}

int RegionProgress::GetHaveStarCount(std::string_view region) {
    return Medals(region).Get();
}

void RegionProgress::SetHaveStarCount(std::string_view region, int n) {
    Medals(region).Set(n);
}

void RegionProgress::AddHaveStarCount(std::string_view region, int n) {
    Medals(region).Add(n);
}

std::string RegionProgress::GetCurrentRegionName() {
    const std::vector<RegionData*>& regions = DataManager::GetRegionDataList();
    // A read can write here: while the placeholder stands, the first region is stored as current.
    // With an empty list the caller gets "Empty".
    if (engine::Contains(kCurrentRegion.Get(), kCurrentRegion.absent) && !regions.empty()) {
        SetCurrentRegion(regions.front()->RegionName);
    }
    return kCurrentRegion.Get();
}

void RegionProgress::SetCurrentRegion(std::string_view name) {
    kCurrentRegion.Set(name);
}

bool RegionProgress::GetCurrentRegionTips(std::string_view region) {
    return UnlockTip(region).Get() >= kUnlockAnnounced;
}

void RegionProgress::SetCurrentRegionTipsOk(std::string_view region) {
    UnlockTip(region).Set(kUnlockAnnounced);
}

int RegionProgress::GetGameFaiure() {
    return kFailures.Get();
}

void RegionProgress::AddGameFaiure() {
    kFailures.Add(1);
}

void RegionProgress::RemoveGameFaiure() {
    kFailures.Set(0);
}

int RegionProgress::GetCurrentSelectMission(std::string_view region) {
    // The first question about a region inserts -1, and an existing choice is left as it is.
    return mRegionSelectMission.try_emplace(std::string(region), -1).first->second;
}

void RegionProgress::SetCurrentSelectMission(std::string_view region, int index) {
    mRegionSelectMission[std::string(region)] = index;
}

}  // namespace kestrova
