/*
 * Checks regions and missions against the tables, scenes, assets and layouts that they refer to.
 * CheckMissions takes the missions one by one: it tests the row, lets CheckTargets judge the
 * species, the goal and, through CheckKills, the damage needed, and then loads the layout. The
 * layout's nodes go to CheckPlaces for each mission but to CheckNodes only once. CheckRegions
 * works a level higher, on a region's scenes and pictures, its medals and the number of its
 * missions in a mode.
 */
#include <set>

#include "animals/navigation/node.h"
#include "content/data/data_manager.h"
#include "engine/scene/template.h"
#include "profile/player_data_manager.h"
#include "vet/demands.h"
#include "vet/report.h"

namespace vet {
namespace {

using namespace kestrova;
using enum LevelData::MissionMode;
using enum LevelData::GameMode;

constexpr int kBossesPerRegion = 4;
constexpr float kLongestMission = 240;

/// Shots to the head or the lungs, or to the organ asked for, that the humblest weapon meeting a
/// mission's demands may need for a kill. A herd runs at the first shot, and a person aims slower.
constexpr int kMostVitalShots = 3;

// A mode without a list gives an empty vector, so callers can count without testing for null. Only
// the pointers are copied; the missions stay DataManager's.
std::vector<LevelData*> MissionsOf(const RegionData& region, LevelData::MissionMode mode) {
    const auto* missions = DataManager::GetLevelDataList(region.RegionName, mode);
    return missions ? *missions : std::vector<LevelData*>();
}

/// Along one-way connections inside its region, without the nodes that weak devices leave out.
bool ReachesExit(const Node& node, std::set<const Node*>& visited) {
    if (node.Level() == Node::kExitLevel) return true;
    // A node met before answers false, which ends cycles: going from A to B and back to A adds
    // nothing, and the first visit to A goes on with its other connections. The search stops at
    // the first exit, so a node in the set has either failed already or is still being tried.
    return visited.insert(&node).second &&
           std::ranges::any_of(node.mConnections, [&](const Node* next) {
               return next && !next->isFar && next->RegionIndex == node.RegionIndex &&
                      ReachesExit(*next, visited);
           });
}

void CheckNodes(Report& report, const std::string& layout, const std::vector<Node*>& nodes) {
    for (const Node* node : nodes) {
        // Each start needs a set of its own. With a shared one, a node leading to another that had
        // already reached an exit would look like a dead end.
        std::set<const Node*> visited;
        Row(report, layout, node->Object().name)
            .Require(ReachesExit(*node, visited), "it must reach an exit");
    }
}

void CheckPlaces(const Row& row, const LevelData& level, const std::vector<Node*>& nodes) {
    const auto count = [&](int region, auto fits) {
        return std::ranges::count_if(
            nodes, [&](const Node* node) { return node->RegionIndex == region && fits(*node); });
    };
    const bool isWave = level.gameMode == Wave_Mode || level.gameMode == Motion_Wave_Mode;
    // A ride passes through regionCount regions, and each must have its places: with a regionIndex
    // of 2 and a regionCount of 3 these are 2, 3 and 4. Other missions use just the one at
    // regionIndex.
    for (int region = level.regionIndex;
         region < level.regionIndex + (level.IsRide() ? level.regionCount : 1); ++region) {
        const auto places = count(region, [&](const Node& node) {
            if (isWave) return node.TheLevelState == Node::LevelState::InState;
            // A negative placeNodeLevel allows levels 1 to 5. From 0 up it asks for exactly that
            // level. Waves ignore it and go by InState.
            return level.placeNodeLevel < 0 ? node.Level() >= 1 && node.Level() <= 5
                                            : node.Level() == level.placeNodeLevel;
        });
        // Wave_Mode needs two places in the region; Motion_Wave_Mode makes do with one, like the
        // rest.
        row.Require(places >= (level.gameMode == Wave_Mode ? 2 : 1),
                    "region {} of its layout must have places for its targets", region);
    }
    for (const std::string& name : {level.specificNodeOne, level.specificNodeTwo}) {
        const auto isNamed = [&](const Node& node) { return node.Object().name == name; };
        // An empty name asks for nothing. A given one must be in the mission's first region, even
        // on a ride.
        row.Require(name.empty() || count(level.regionIndex, isNamed) > 0,
                    "its layout must have the node \"{}\"", name);
    }
    // A negative attackPlayerValue means that nothing charges, so no such node is needed.
    row.Require(level.attackPlayerValue < 0 ||
                    count(level.regionIndex, std::mem_fn(&Node::isNearPlayerCameraNode)) > 0,
                "a charge needs a node near the hunter");
}

/// The damage of the humblest weapon that meets the mission's demands, the starter's if it has
/// none.
float LeastDamage(const LevelData& level) {
    // The demanded value itself is the lowest damage that can pass, so no weapon has to be looked
    // up.
    if (!level.requireTypeOne.empty()) return level.requireTypeOneValue;
    const WeaponTableData* starter =
        DataManager::GetWeaponTableData(PlayerDataManager::GetDefaultWeapon());
    // Without a starter the damage is 0, and CheckKills then fails for any health above 0.
    return starter ? starter->BaseData().damage : 0;
}

/// The damage multiple of the best part that a shot may count on.
float VitalMultiple(const LevelData& level) {
    const std::string_view organ = level.OrgameName();
    float best = 0;
    // With no organ asked for, the better of head and lungs counts; otherwise only the organ does.
    // A part without a row adds nothing, so the multiple can stay at 0.
    for (const std::string_view part :
         organ.empty() ? std::vector<std::string_view>{"Head", "Lung"} : std::vector{organ}) {
        if (const BodyData* row = DataManager::GetBodyData(part))
            best = std::max(best, row->DamgeMultiple);
    }
    return best;
}

void CheckKills(const Row& row, const LevelData& level, const AnimalData& species) {
    const float health = species.GetAnimalHealth(level.organName);
    // With a least damage of 50 and a multiple of 2, three shots do 3 * 50 * 2 = 300, so a health
    // of 300 passes and 301 fails.
    row.Require(health <= kMostVitalShots * LeastDamage(level) * VitalMultiple(level),
                "the humblest weapon that meets its demands must kill a {} in {} vital shots",
                level.target, kMostVitalShots);
}

void CheckTargets(const Row& row, const LevelData& level) {
    const AnimalData* species = DataManager::GetAnimData(level.target);
    // Everything below reads the species, so a mission with an unknown target gets no further
    // checks here.
    if (!row.Require(species, "its target \"{}\" must be a species", level.target)) return;
    const bool isBird = species->animalType == AnimalData::AnimalType::Bird;
    row.Require(level.animType == species->animalType, "animType must be its target's");
    if (!isBird) CheckKills(row, level, *species);
    row.Require(!isBird || (level.gameMode == Wave_Mode && level.organName.empty()),
                "birds come only in waves, and have no organs");
    row.Require(
        std::set<std::string>{"", "Head", "Brain", "Heart", "Lung"}.contains(level.organName),
        "\"{}\" is no organ", level.organName);
    row.Require(level.RandomAnimalName().empty() ||
                    DataManager::GetRandomAnimDataList(level.RandomAnimalName()),
                "its random group must exist");
    row.Require(!level.IsRide() || level.attackPlayerValue < 0, "nothing may charge a ride");

    const bool isWave = level.gameMode == Wave_Mode || level.gameMode == Motion_Wave_Mode;
    // minSpwanCount holds for one region, and a ride adds up its regions: 2 in each of 3 regions
    // make 6 targets, enough for a goal of 6 but not of 7. Wave_Mode is let off this comparison
    // below, though its goal must still be above 0.
    const int targets = level.minSpwanCount * (level.IsRide() ? level.regionCount : 1);
    // Waves count their levels from 1, other missions from 0.
    row.Require(level.CurrentAnimalLevel >= (isWave ? 1 : 0) && level.CurrentAnimalLevel <= 3,
                "CurrentAnimalLevel is out of range");
    row.Require(level.goal > 0 && (level.gameMode == Wave_Mode || targets >= level.goal),
                "there must be targets enough for its goal");
    // These checks run on each tier, and the lowest is not asked for the boss's asset.
    if (level.missionMode == ChallengeMode && !IsLowestTier())
        row.RequireAsset(level.target + "_boss");
}

}  // namespace

void CheckRegions(Report& report) {
    // If no region were ready, the loop below would pass without having checked anything.
    Row(report, "RegionData", "all")
        .Require(!DataManager::GetRegionDataList(true).empty(), "some region must be ready");
    for (const RegionData* region : DataManager::GetRegionDataList(true)) {
        const Row row(report, "RegionData", region->RegionName);
        row.Require(!engine::Contains(region->RegionName, "Empty"),
                    "its name must not contain \"Empty\"");
        row.RequireScene(region->dayShowScenceName);
        row.RequireScene(region->nightShowScenceName);
        for (const char* picture :
             {"_mode_01", "_mode_02", "_mode_03", "_mode_04", "_scence_show"}) {
            row.RequireAsset(region->RegionName + picture);
        }
        for (const std::string& entry : *DataManager::GetRegionList(region->RegionName))
            row.RequireAsset(entry);

        row.Require(MissionsOf(*region, ChallengeMode).size() == kBossesPerRegion,
                    "it must have four bosses");
        row.Require(MedalsIn(region->RegionName) >= region->unlockStarNum,
                    "its medals must reach unlockStarNum");
        for (const auto mode : {RandomMode, SpecialMode}) {
            // Counts the missions that no player level shuts out: the minimum is 1 or less and the
            // maximum is still what a new LevelData starts with. A mission with a maximum of its
            // own does not count, however high it is.
            const auto always =
                std::ranges::count_if(MissionsOf(*region, mode), [](const LevelData* level) {
                    return level->randMinLevel <= 1 &&
                           level->randMaxLevel == LevelData().randMaxLevel;
                });
            row.Require(always >= 2, "two {} missions must be open at every level",
                        engine::EnumName(mode));
        }
    }
}

void CheckMissions(Report& report) {
    // Missions may share a layout. Remembering those already searched keeps a dead end from being
    // reported once for each of them.
    std::set<std::string> checkedLayouts;
    for (const LevelData& level : DataManager::GetLevelDataList()) {
        const Row row(report, "LevelData", level.LevelName);
        // The lookup by name gives one row, so of two missions with the same name at least one is
        // not the row that comes back. Comparing addresses works because the loop holds a
        // reference, not a copy.
        row.Require(DataManager::GetLevelData(level.LevelName) == &level,
                    "its name must be unique");
        row.Require(DataManager::GetRegionData(level.RegionName), "its region must exist");
        row.Require(level.levelTime > 0 && level.levelTime <= kLongestMission,
                    "levelTime is out of range");
        row.Require(level.energyCost >= 0 && level.energyCost <= 15, "a full pass must pay for it");
        row.Require(level.medalValue == 0 || level.missionMode == LevelMode ||
                        level.missionMode == ChallengeMode,
                    "a repeatable mission must give no medals");
        row.Require(CanBeMet(level), "gear that cash buys in its region must meet its demands");
        row.RequireScene(level.ScenceName);
        row.RequireAsset(level.audioName);
        CheckTargets(row, level);

        // The list's key is the scene's name followed by the tier's, so each run checks the pieces
        // of its own tier. A scene without a list passes.
        if (const auto* pieces = DataManager::GetDynamicLoadList(
                level.ScenceName + std::string(engine::EnumName(DeviceTier())))) {
            for (const std::string& piece : *pieces) row.RequireTemplate("ScenceLoad/" + piece);
        }
        // The nodes belong to the layout's tree, so they are used only while `layout` is in scope.
        if (const auto layout = engine::LoadTemplate(level.layoutName)) {
            const auto nodes = layout->Root().GetComponentsInChildren<Node>();
            if (checkedLayouts.insert(level.layoutName).second)
                CheckNodes(report, level.layoutName, nodes);
            CheckPlaces(row, level, nodes);
        }
    }
}

}  // namespace vet
