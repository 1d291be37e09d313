/*
 * Checks the mission, weapon and region tables against what the tutorial's fixed steps take for
 * granted, and records each broken assumption as a row in the report. CheckTutorial looks
 * everything up first and stops if a table is missing or the mission list is too short, so the
 * three helpers can index missions and dereference tables directly. It then applies the rules
 * shared by the opening missions and hands over to the helpers for the first hunt, the first
 * damage upgrade and the gifted rifle. Nothing here changes game data; the upgrade is tried out on
 * a copy of the weapon.
 */
#include "content/data/data_manager.h"
#include "profile/player_data_manager.h"
#include "vet/demands.h"
#include "vet/report.h"

/// Under the tutorial's mask only one button works, so a purchase that fails there traps the
/// player.
namespace vet {
namespace {

using namespace kestrova;
using Missions = std::vector<LevelData*>;

// Joining the three strings gives an empty result only if each one is empty. requireTypeOne is not
// covered, so callers test it themselves.
bool DemandsOnlyDamage(const LevelData& level) {
    return (level.requireTypeTwo + level.requireTypeThird + level.requireTypeFour).empty();
}

void CheckFirstHunt(Report& report, const LevelData& level, const RegionData& region) {
    const Row row(report, "LevelData", level.LevelName);
    row.Require(level.target == "Gemsbok" && level.goal == 2 && level.organName.empty() &&
                    level.minSpwanCount >= level.goal,
                "the tutorial asks for any two gemsboks");
    row.Require(level.requireTypeOne.empty() && DemandsOnlyDamage(level) && level.energyCost == 0,
                "it must demand and cost nothing");
    // The comparison is strict because reaching the threshold already counts as a level: with a
    // threshold of 100, a reward of 99 passes and 100 fails.
    row.Require(level.playerValue < DataManager::GetPlayerExperienceValue(1).playerXP,
                "it must not raise the player's level");
    row.Require(level.medalValue > 0 && level.medalValue < region.unlockStarNum,
                "it must give medals, but unlock nothing");
}

// The list is zero-based, so levels[1] is the second mission and levels[2] the one after it.
void CheckFirstUpgrade(Report& report, const Missions& levels, const WeaponTableData& starter) {
    const LevelData& level = *levels[1];
    const Row row(report, "LevelData", level.LevelName);
    const WeaponData* upgrade = starter.GetUpdateWeaponData(
        WeaponData::KindOf(WeaponData::WeaponDataType::DamageUpgrade), 1);
    if (!row.Require(upgrade, "the first weapon must have a damage upgrade")) return;

    // An upgrade row holds an increase, not a total, so it is added to a copy of the base weapon.
    // With base damage 50 and an upgrade of 10, the missions are tested against 60.
    WeaponData upgraded = starter.BaseData();
    upgraded.damage += upgrade->damage;
    row.Require(level.target == "Kudu", "the tutorial speaks of a kudu");
    // The bare weapon has to fail the second mission, or the player would have no need to buy. One
    // upgrade has to be enough for the third as well, so no second purchase is needed there.
    row.Require(
        !Meets(starter.BaseData(), level) && Meets(upgraded, level) && Meets(upgraded, *levels[2]),
        "it, and the next, must demand exactly the first damage upgrade");
    row.Require(upgrade->cost > 0 && upgrade->cost <= levels[0]->bounsValue &&
                    upgrade->cost2 == 0 && upgrade->importTime == 0,
                "the first mission's reward must pay for that upgrade, in cash and at once");
}

void CheckFirstRifle(Report& report, const Missions& levels, const WeaponTableData& gift) {
    const WeaponData& rifle = gift.BaseData();
    const auto& rifles = DataManager::GetWeaponNameList(WeaponData::WeaponType::Rifle);
    // The emptiness test comes first because rifles[0] may not be read from an empty list.
    Row(report, "WeaponData", rifle.tableName)
        .Require(!rifles.empty() && rifles[0] == rifle.tableName && rifle.cost == 0 &&
                     rifle.cost2 == 0 && rifle.unlockRegion.empty() &&
                     rifle.sightType == SightType::Scope,
                 "it must be the first rifle, free and unlocked, with a scope");

    const LevelData& first = *levels[3];
    const auto isMet = [&](const std::string& name) {
        return Meets(DataManager::GetWeaponTableData(name)->BaseData(), first);
    };
    // Every listed rifle is tried with its base values, so the mission stays open whichever one
    // the player holds, without upgrades.
    Row(report, "LevelData", first.LevelName)
        .Require(first.requireTypeOne == "Rifle" && DemandsOnlyDamage(first) &&
                     std::ranges::all_of(rifles, isMet) && first.goal == 1 &&
                     first.organName.empty(),
                 "it must ask for one kill with any plain rifle");

    // A missing animal or lung entry fails the requirement before either pointer is read. The kill
    // test allows equality: damage 40 with a multiple of 2.5 gives 100 and just passes against 100
    // health, while damage 39 gives 97.5 and fails.
    const LevelData& thermal = *levels[5];
    const AnimalData* target = DataManager::GetAnimData(thermal.target);
    const BodyData* lung = DataManager::GetBodyData("Lung");
    Row(report, "LevelData", thermal.LevelName)
        .Require(thermal.organName == "Lung" && thermal.goal == 1 && Meets(rifle, thermal) &&
                     thermal.requireTypeFour.empty() && target && lung &&
                     rifle.damage * lung->DamgeMultiple >= target->maxHealth,
                 "one lung shot of the plain first rifle must win it");
}

}  // namespace

void CheckTutorial(Report& report) {
    constexpr int kGuidedMissions = 6;
    constexpr int kFirstWithCharges = 8;
    constexpr int kNamedMissions = 14;

    const RegionData* region =
        DataManager::GetRegionData(PlayerDataManager::GetCurrentRegionName());
    // A missing region leaves this null, which makes hasAll false, so the region is dereferenced
    // further down only when it was found.
    const Missions* levels = region ? DataManager::GetLevelDataList(
                                          region->RegionName, LevelData::MissionMode::LevelMode)
                                    : nullptr;
    const WeaponTableData* starter =
        DataManager::GetWeaponTableData(PlayerDataManager::GetDefaultWeapon());
    const WeaponTableData* gift =
        DataManager::GetWeaponTableData(PlayerDataManager::rifleFirstName);
    const bool hasAll = levels && std::ssize(*levels) >= kNamedMissions && starter && gift;
    if (!Row(report, "LevelData", "the first region")
             .Require(hasAll, "the tutorial needs 14 missions and its two weapons"))
        return;

    for (int number = 1; number <= kNamedMissions; ++number) {
        const LevelData& level = *(*levels)[number - 1];
        const Row row(report, "LevelData", level.LevelName);
        row.Require(level.LevelName == fmt::format("A_Level_{}", number),
                    "it must be named for its place");
        // The rule binds missions 1 to 6; from 7 on the first half is true and any mode passes.
        row.Require(number > kGuidedMissions || level.gameMode == LevelData::GameMode::Hunt_Mode,
                    "it must be a plain hunt");
        // A negative attackPlayerValue means no charge, and zero already counts as one. Missions 1
        // to 7 must therefore be negative, while 8 and later are free.
        row.Require(number >= kFirstWithCharges || level.attackPlayerValue < 0,
                    "nothing may charge this early");
    }
    // This searches the whole list, not just the named missions. Together with the loop's rule, it
    // places the first charge at mission 8 or later.
    const auto charges = [](const LevelData* level) { return level->attackPlayerValue >= 0; };
    Row(report, "LevelData", "the first region")
        .Require(std::ranges::any_of(*levels, charges),
                 "a mission must bring the first charge, whose tip holds its ring");
    CheckFirstHunt(report, *levels->front(), *region);
    CheckFirstUpgrade(report, *levels, *starter);
    CheckFirstRifle(report, *levels, *gift);
}

}  // namespace vet
