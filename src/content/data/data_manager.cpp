/*
 * Holds the game's data tables in one file-wide store, which InitData fills once and the lookups
 * then read. While loading, rows are adjusted to the device's tier, and lists of pointers are
 * built that sort the same rows by region, mode or name. Lookups mostly hand out pointers into the
 * store, so a change made through one is seen by later callers. Before InitData has run, they find
 * empty tables.
 */
#include "content/data/data_manager.h"

#include <limits>

#include "content/data/data_reader.h"
#include "content/data/tier_cuts.h"
#include "content/services.h"

namespace kestrova {
namespace {

using DataReader::GetTableRow;
using DataReader::GroupedTable;
using DataReader::KeyedTable;

// Several members point into others: the region lists into `regions.all`, the level tables into
// mLevelDataList, and mPackageDataList into allPackages. The owning vectors must not grow, shrink
// or be reordered once those pointers are taken, or the pointers would dangle or lead to other
// rows.
struct Tables {
    bool isLoad = false;
    // Set before the loaders run; LoadAnimals and LoadGear read it to simplify their rows for a
    // weak device.
    bool isNeedAdjustData = false;
    DataReader::Regions regions;
    std::vector<RegionData*> mRegionList;
    std::vector<RegionData*> mRealRegionList;
    std::vector<BodyData> mBodyDataList;
    std::vector<LevelData> mLevelDataList;
    KeyedTable<std::map<LevelData::MissionMode, std::vector<LevelData*>>> mLevelDataTable;
    KeyedTable<LevelData*> mLevelDict;
    std::vector<PackageData> allPackages;
    // The packs still on offer. It shrinks as packs are withdrawn, while allPackages keeps them
    // all.
    std::vector<PackageData*> mPackageDataList;
    KeyedTable<WeaponAudioData> mWeaponAudioDataDict;
    KeyedTable<AnimalAudioData> mAnimalAudioDataDict;
    KeyedTable<AnimalData> mAnimalDataDict;
    GroupedTable<RandomAnimData> mRandomAnimDict;
    std::vector<PlayerXpData> mPlayerExperienceList;
    std::vector<AchievementData> mAchievementList;
    DataReader::NameLists mDynamicLoadPath;
    WeaponTableData::Tables mWeaponTableDatas;
    WeaponTableData::NameLists mWeaponDataNameDict;
    std::vector<TipsData> mTipsList;
    KeyedTable<DataManager::EventsByClip> mAnimationEventTable;
};

Tables tables;

/// Passes the name on, after saying so if that table is missing.
std::string_view Expected(std::string_view fileName) {
    // A missing table is logged but does not stop the start: the name still goes to the reader.
    if (!DataReader::LoadText(fileName)) Log::Error("The table Data/{} is missing", fileName);
    return fileName;
}

template <class T>
std::vector<T> LoadRows(std::string_view fileName) {
    // Rows that cannot be had become an empty list, so callers can loop without a check.
    return DataReader::LoadImportData<T>(Expected(fileName)).value_or(std::vector<T>());
}

template <class T>
KeyedTable<T> LoadKeyed(std::string_view fileName, std::string_view keyField) {
    return DataReader::LoadTable<T>(Expected(fileName), keyField);
}

void LoadRegions() {
    tables.regions = DataReader::LoadRegionResources(Expected("RegionData"));
    // Pointers are taken only now that `regions.all` is complete, as a growing vector would move
    // its rows.
    for (RegionData& region : tables.regions.all) {
        tables.mRegionList.push_back(&region);
        if (region.isPrepare) tables.mRealRegionList.push_back(&region);
    }
}

void LoadLevels() {
    const bool hasLowScenes = ContentServices::Get().LowestDeviceUsesLowScenes();
    // Needs the regions to be loaded already, since their first row decides which levels may keep
    // their usual scene.
    const std::string firstRegion =
        tables.mRegionList.empty() ? "" : tables.mRegionList[0]->RegionName;

    tables.mLevelDataList = LoadRows<LevelData>("LevelData");
    for (LevelData& level : tables.mLevelDataList) {
        // The cut comes before the level is filed, so the region and mode used as keys are those
        // it leaves behind. The last argument is true for levels outside the first region, and
        // only if the service has low scenes turned on.
        CutToTier(level, DeviceTier(), hasLowScenes && level.RegionName != firstRegion);
        tables.mLevelDataTable[level.RegionName][level.missionMode].push_back(&level);
    }
}

void LoadPackages() {
    tables.allPackages = LoadRows<PackageData>("PackageData");
    for (PackageData& pack : tables.allPackages) tables.mPackageDataList.push_back(&pack);
}

void LoadAnimals() {
    tables.mAnimalDataDict = LoadKeyed<AnimalData>("AnimalData", "AnimalName");
    if (tables.isNeedAdjustData) {
        // A chance below 0 means the animal never charges. The herd table is not loaded on this
        // path, so mRandomAnimDict stays empty.
        for (auto& [name, animal] : tables.mAnimalDataDict) animal.attackChance = -1;
    } else {
        tables.mRandomAnimDict =
            DataReader::LoadTableList<RandomAnimData>(Expected("RandomAnimData"), "RandomAnimName");
    }
}

void LoadGear() {
    std::vector<WeaponData> rows = LoadRows<WeaponData>("WeaponData");
    if (tables.isNeedAdjustData) {
        // Has to happen before the rows are moved into the weapon tables below.
        for (WeaponData& row : rows) row.isNeedUpdatePart = false;
    }
    tables.mWeaponTableDatas =
        WeaponTableData::GetAllTables(std::move(rows), tables.mWeaponDataNameDict);
}

void LoadTips() {
    tables.mTipsList = LoadRows<TipsData>("TipsData");
    // Tips are written with "#" for a comma: "Wait#then shoot" becomes "Wait,then shoot".
    for (TipsData& tip : tables.mTipsList) tip.Content = engine::ReplaceAll(tip.Content, "#", ",");
    CutToTier(tables.mTipsList, DeviceTier());
}

void LoadAnimationEvents() {
    for (const AnimationEventData& event : LoadRows<AnimationEventData>("AnimationEventData")) {
        // Events are copied, as the loaded rows last only as long as this loop. Those of one clip
        // keep the table's order.
        tables.mAnimationEventTable[event.OwnerName][event.ClipName].push_back(event);
    }
}

bool IsWithdrawn(const PackageData* pack) {
    ContentServices& services = ContentServices::Get();
    // A pack whose weapon the player already owns is withdrawn whatever its time limit.
    if (!pack->weaponName.empty() && services.GearStateOf(pack->weaponName).IsOwned()) return true;
    // The limit counts hours from the first start: with 48, the pack goes once exactly 48 hours
    // have passed. A limit of 0 or less never runs out.
    return pack->limitTime > 0 && services.FirstStartTime() + std::chrono::hours(pack->limitTime) <=
                                      engine::WallClock::Get().UtcNow();
}

/// The first of a list of pointers whose `field` is `wanted`, or null.
template <class Row, class Value, class Wanted>
Row* FindRow(const std::vector<Row*>& rows, Value Row::*field, const Wanted& wanted) {
    const auto row = std::ranges::find(rows, wanted, field);
    return row == rows.end() ? nullptr : *row;
}

}  // namespace

void DataManager::Describe(Description<DataManager>& type) {
    type.Field("NeedLevel", &DataManager::NeedLevel);
}

// The order matters: regions come before levels, the level list before the dictionary built from
// it, and the tier flag before animals and gear. A second call returns at once, so pointers handed
// out earlier stay good.
void DataManager::InitData() const {
    if (tables.isLoad) return;
    tables.isNeedAdjustData = DeviceTier() < NeedLevel;

    LoadRegions();
    tables.mBodyDataList = LoadRows<BodyData>("BodyData");
    LoadLevels();
    LoadPackages();
    tables.mLevelDict = DataReader::LoadTable(tables.mLevelDataList, "LevelName");
    tables.mWeaponAudioDataDict = LoadKeyed<WeaponAudioData>("WeaponAudioData", "WeaponAudioName");
    tables.mAnimalAudioDataDict = LoadKeyed<AnimalAudioData>("AnimalAudioData", "AnimalAudioName");
    LoadAnimals();
    tables.mPlayerExperienceList = LoadRows<PlayerXpData>("PlayerXpData");
    tables.mAchievementList = LoadRows<AchievementData>("AchievementData");
    // Cut before InitAchievement below, so that the achievements are set up from the list the game
    // will use.
    CutToTier(tables.mAchievementList, DeviceTier());
    tables.mDynamicLoadPath = DataReader::LoadDynamicLoadPath(Expected("DynamicLoadPath"));
    LoadGear();
    // Runs while isLoad is still false: achievements and gear are ready, but tips and animation
    // events are not.
    ContentServices::Get().InitAchievement();
    LoadTips();
    LoadAnimationEvents();
    tables.isLoad = true;
}

bool DataManager::isLoad() {
    return tables.isLoad;
}

BodyData* DataManager::GetBodyData(std::string_view strName) {
    const auto row = std::ranges::find(tables.mBodyDataList, strName, &BodyData::BodyName);
    return row == tables.mBodyDataList.end() ? nullptr : &*row;
}

AnimalData* DataManager::GetAnimData(std::string_view strName) {
    return GetTableRow(tables.mAnimalDataDict, strName);
}

const std::vector<RandomAnimData>* DataManager::GetRandomAnimDataList(std::string_view name) {
    return DataReader::GetTableList(tables.mRandomAnimDict, name);
}

RegionData* DataManager::GetRegionData(std::string_view regionName) {
    return FindRow(tables.mRegionList, &RegionData::RegionName, regionName);
}

const std::vector<RegionData*>& DataManager::GetRegionDataList(bool real) {
    // The real list holds only the regions marked isPrepare.
    return real ? tables.mRealRegionList : tables.mRegionList;
}

const std::vector<std::string>* DataManager::GetRegionList(std::string_view name) {
    return GetTableRow(tables.regions.entries, name);
}

void DataManager::RegionPerformaceCheck() {
    // Only the list of pointers is cut, so region pointers already handed out stay valid; the list
    // of prepared regions is not touched. Without the check for empty, resize would add a null
    // pointer.
    if (IsLowestTier() && !tables.mRegionList.empty()) tables.mRegionList.resize(1);
}

LevelData* DataManager::GetLevelData(std::string_view strName) {
    return GetTableRow(tables.mLevelDict, strName);
}

// Searches one region and mode only, where the overload above goes by the level's name alone.
LevelData* DataManager::GetLevelData(std::string_view levelName, LevelData::MissionMode missionMode,
                                     std::string_view regionName) {
    const std::vector<LevelData*>* levels = GetLevelDataList(regionName, missionMode);
    return levels ? FindRow(*levels, &LevelData::LevelName, levelName) : nullptr;
}

const std::vector<LevelData*>* DataManager::GetLevelDataList(std::string_view regionName,
                                                             LevelData::MissionMode missionMode) {
    const auto* modes = GetTableRow(tables.mLevelDataTable, regionName);
    // Asking with `contains` and `at` keeps a lookup from adding an empty mode to the table, as
    // `[]` would.
    return modes && modes->contains(missionMode) ? &modes->at(missionMode) : nullptr;
}

// Rows may be changed through this reference, but adding or removing any would break the level
// pointers held elsewhere.
std::vector<LevelData>& DataManager::GetLevelDataList() {
    return tables.mLevelDataList;
}

const std::vector<std::string>* DataManager::GetDynamicLoadList(std::string_view sceneName) {
    return GetTableRow(tables.mDynamicLoadPath, sceneName);
}

int DataManager::GetPlayerExperienceCount() {
    return static_cast<int>(tables.mPlayerExperienceList.size());
}

// Levels past the table's end continue its last step. If ten rows end in 800 and 1000, the step is
// 200, and level 12 needs 1000 + (12 - 10 + 1) * 200 = 1600. A negative level counts as 0.
PlayerXpData DataManager::GetPlayerExperienceValue(int level) {
    constexpr std::int64_t kOutOfReach = std::numeric_limits<int>::max();
    const std::vector<PlayerXpData>& rows = tables.mPlayerExperienceList;
    const int count = GetPlayerExperienceCount();
    level = std::max(level, 0);
    if (level < count) return rows[level];

    // A table that ends without a rising step has no further levels.
    const std::int64_t step =
        count < 2 ? 0 : std::int64_t{rows.back().playerXP} - rows[count - 2].playerXP;
    // Also catches an empty table, so the code below can rely on a last row. The level is given
    // the largest int as its experience and no reward.
    if (step <= 0) return {std::to_string(level), static_cast<int>(kOutOfReach), 0};

    const std::int64_t experience = rows.back().playerXP + (std::int64_t{level} - count + 1) * step;
    // The sum is made in 64 bits and capped only here, so a very high level cannot wrap round to a
    // small or negative value.
    return {std::to_string(level), static_cast<int>(std::min(experience, kOutOfReach)),
            rows.back().levelupReward};
}

std::vector<AchievementData>& DataManager::GetAchievementList() {
    return tables.mAchievementList;
}

const std::vector<PackageData*>& DataManager::GetPackageDataList() {
    // Withdrawn packs are removed for good, at each request, since time passes and gear is bought
    // while the game runs. A loop over the returned list must not call this again, as the removal
    // shifts its elements.
    std::erase_if(tables.mPackageDataList, IsWithdrawn);
    return tables.mPackageDataList;
}

PackageData* DataManager::GetTipsPackageData() {
    // Going through GetPackageDataList keeps a withdrawn pack from being advertised.
    return FindRow(GetPackageDataList(), &PackageData::isDialogTips, true);
}

const std::vector<PackageData>& DataManager::GetAllPackageData() {
    return tables.allPackages;
}

WeaponTableData* DataManager::GetWeaponTableData(std::string_view tableName) {
    return GetTableRow(tables.mWeaponTableDatas, tableName);
}

const std::vector<std::string>& DataManager::GetWeaponNameList(WeaponData::WeaponType type) {
    return tables.mWeaponDataNameDict[type];
}

WeaponAudioData* DataManager::GetWeaponAudioData(std::string_view strName) {
    return GetTableRow(tables.mWeaponAudioDataDict, strName);
}

AnimalAudioData* DataManager::GetAnimalAudioData(std::string_view strName) {
    return GetTableRow(tables.mAnimalAudioDataDict, strName);
}

const DataManager::EventsByClip* DataManager::GetAnimationEventData(std::string_view ownName) {
    return GetTableRow(tables.mAnimationEventTable, ownName);
}

const TipsData* DataManager::GetTipsData(bool isNext) {
    const int count = static_cast<int>(tables.mTipsList.size());
    if (count == 0) return nullptr;

    const int index = std::max(ContentServices::Get().TipIndex(), 0);
    // A saved index may lie past the end, for instance when the list was cut for the tier. The
    // first tip is then shown and the saved index left alone.
    if (index >= count) return &tables.mTipsList.front();
    // Moves the index on for the next call, while this one still returns the current tip. With 5
    // tips and index 4, the last is returned and 0 is saved.
    if (isNext) ContentServices::Get().SaveTipIndex((index + 1) % count);
    return &tables.mTipsList[index];
}

}  // namespace kestrova
