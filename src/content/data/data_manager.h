#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/data/achievement_data.h"
#include "content/data/level_data.h"
#include "content/data/package_data.h"
#include "content/data/player_xp_data.h"
#include "content/data/region_data.h"
#include "content/data/sound_data.h"
#include "content/data/tips_data.h"
#include "content/data/weapon_table_data.h"
#include "framework/core/performance_manager.h"

namespace kestrova {

/// The game's tables, read once and kept for the run.
///
/// Lookups hand out the stored records themselves, which never move. They give null for an empty or
/// unknown name, and for every name when the table is missing.
class DataManager final : public SingletonDontDestoryVelmor<DataManager> {
public:
    using EventsByClip = std::map<std::string, std::vector<AnimationEventData>, std::less<>>;

    static void Describe(Description<DataManager>& type);

    /// Reads the tables and cuts them down to the device's tier. Later calls do nothing.
    void InitData() const;
    static bool isLoad();

    static BodyData* GetBodyData(std::string_view strName);
    static AnimalData* GetAnimData(std::string_view strName);
    static const std::vector<RandomAnimData>* GetRandomAnimDataList(std::string_view name);

    static RegionData* GetRegionData(std::string_view regionName);

    /// With `real`, only those that can be played.
    static const std::vector<RegionData*>& GetRegionDataList(bool real = false);

    /// The asset-list entries that a region needs.
    static const std::vector<std::string>* GetRegionList(std::string_view name);

    /// On the lowest tier, leaves only the first region in the full list.
    static void RegionPerformaceCheck();

    static LevelData* GetLevelData(std::string_view strName);
    static LevelData* GetLevelData(std::string_view levelName, LevelData::MissionMode missionMode,
                                   std::string_view regionName);
    static const std::vector<LevelData*>* GetLevelDataList(std::string_view regionName,
                                                           LevelData::MissionMode missionMode);
    static std::vector<LevelData>& GetLevelDataList();

    /// `sceneName` is a scene's name followed by a tier's.
    static const std::vector<std::string>* GetDynamicLoadList(std::string_view sceneName);

    static int GetPlayerExperienceCount();

    /// Past the end of the table, its last step repeats.
    static PlayerXpData GetPlayerExperienceValue(int level);
    static std::vector<AchievementData>& GetAchievementList();

    /// The packs on offer. One that has run out, or whose gear is owned, is gone for the run.
    static const std::vector<PackageData*>& GetPackageDataList();
    static PackageData* GetTipsPackageData();

    /// Every pack, on offer or not, for a purchase that is confirmed late.
    static const std::vector<PackageData>& GetAllPackageData();

    static WeaponTableData* GetWeaponTableData(std::string_view tableName);

    /// Empty for a list that no row filled.
    static const std::vector<std::string>& GetWeaponNameList(WeaponData::WeaponType type);
    static WeaponAudioData* GetWeaponAudioData(std::string_view strName);
    static AnimalAudioData* GetAnimalAudioData(std::string_view strName);
    static const EventsByClip* GetAnimationEventData(std::string_view ownName);

    /// The tip whose turn it is; with `isNext` the turn passes on.
    static const TipsData* GetTipsData(bool isNext = true);

    /// Devices below this tier have no charges, mixed herds or visible upgrades.
    PerformanceLevel NeedLevel = PerformanceLevel::Low;
};

}  // namespace kestrova
