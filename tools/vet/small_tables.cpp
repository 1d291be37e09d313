/*
 * Checks the species and the smaller tables: achievements, packs, player experience, tips and the
 * keys of the save. CheckSpecies stands alone, while CheckSmallTables tests experience and tips
 * itself and then runs CheckAchievements, CheckPacks and CheckKeys. Much of the work is following
 * a name in one table to the row, asset or template it stands for. Rules about a whole table are
 * reported under the name "all".
 */
#include <set>

#include "content/data/data_manager.h"
#include "content/data/data_reader.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "profile/host/products.h"
#include "profile/region_progress.h"
#include "vet/demands.h"
#include "vet/report.h"

namespace vet {
namespace {

using namespace kestrova;

// Reads the table anew at each call and hands the rows over by value. A table that cannot be
// loaded gives no rows, so loops over it check nothing.
std::vector<AnimalData> AllSpecies() {
    return DataReader::LoadImportData<AnimalData>("AnimalData").value_or(std::vector<AnimalData>());
}

// Says whether anything in the content can match what the achievement asks for; otherwise its
// count could never move.
bool CanBeCounted(const AchievementData& row) {
    using enum AchievementData::AchievementType;
    const std::string& wanted = row.achievementRequire1;
    const auto& levels = DataManager::GetLevelDataList();
    switch (row.achievementType) {
        case ANIMAL_COUNT:
            // Part of a name is enough: "tiger" would match "tiger_young".
            return std::ranges::any_of(AllSpecies(), [&](const AnimalData& one) {
                return engine::Contains(one.AnimalName, wanted);
            });
        case ANIMAL_WEAPON_COUNT:
        case ANIMAL_WEAPON_BIRD:
            // The text must be the name of a WeaponType enumerator.
            return engine::ParseEnum<WeaponData::WeaponType>(wanted).has_value();
        case ANIMAL_ORGAN_COUNT: return wanted == "Brain" || wanted == "Heart" || wanted == "Lung";
        case ANIMAL_ENVIRONMENT_COUNT:
            // An empty text is part of every scene's name, so it is ruled out first.
            return !wanted.empty() && std::ranges::any_of(levels, [&](const LevelData& one) {
                return engine::Contains(one.ScenceName, wanted);
            });
        case REGION_FINISH:
            return std::ranges::any_of(levels, [&](const LevelData& one) {
                // The other way round from the cases above: the achievement's text has to contain
                // the region's name and may hold more than that.
                return engine::Contains(wanted, one.RegionName);
            });
        // The remaining kinds are not matched against any table here, so they pass.
        default: return true;
    }
}

void CheckAchievements(Report& report) {
    std::set<AchievementData::AchievementType> kinds;
    for (const AchievementData& achievement : DataManager::GetAchievementList()) {
        const Row row(report, "AchievementData", achievement.achievementName);
        const std::vector<int> thresholds = achievement.GradeValue();
        // adjacent_find looks for the first neighbours that do not rise: 10, 20, 30 has none and
        // passes, while 10, 20, 20 fails on its last pair.
        row.Require(thresholds[0] > 0 && std::ranges::adjacent_find(
                                             thresholds, std::greater_equal()) == thresholds.end(),
                    "its thresholds must rise");
        row.Require(achievement.gradeThirdValue == thresholds.back(),
                    "gradeThirdValue must be its last threshold");
        row.Require(std::ranges::min(achievement.RewardValue()) > 0,
                    "a reward of 0 can never be claimed");
        row.Require(CanBeCounted(achievement), "nothing matches \"{}\"",
                    achievement.achievementRequire1);
        kinds.insert(achievement.achievementType);
    }
    const Row all(report, "AchievementData", "all");
    all.Require(DataManager::GetAchievementList().size() % 2 == 0,
                "the screen shows them in pairs");
    // The set keeps each kind once, however many rows share it. The lowest tier may do without
    // some of them.
    all.Require(IsLowestTier() || kinds.size() == 16, "every kind must have a row");
}

void CheckPacks(Report& report) {
    int soldForMoney = 0;
    for (const PackageData& pack : DataManager::GetAllPackageData()) {
        const Row row(report, "PackageData", pack.packageName);
        const std::string_view newbie = IapItem[kNewbieProduct].pack;
        const std::string_view elite = IapItem[kEliteProduct].pack;
        if (pack.dollarCost > 0) {
            ++soldForMoney;
            // Name and price must belong together. The f matters, because a float holding 4.99
            // does not equal the double 4.99.
            row.Require((pack.packageName == newbie && pack.dollarCost == 4.99f) ||
                            (pack.packageName == elite && pack.dollarCost == 14.99f),
                        "it must be one of the host's two products");
        } else {
            row.Require(pack.diamondCost > 0 && !pack.isDialogTips,
                        "it must have a gold price, and no dialog of its own");
            // The product's name is searched for the pack's, not the reverse, so a short pack name
            // can break this by matching a piece of a longer product name.
            row.Require(!engine::Contains(newbie, pack.packageName) &&
                            !engine::Contains(elite, pack.packageName),
                        "its name must be no part of a product's");
        }
        row.Require(pack.weaponName.empty() || DataManager::GetWeaponTableData(pack.weaponName),
                    "its gear must exist");
        row.Require(
            engine::Resources::Get().Has<engine::Texture>("SpecialTexture/" + pack.packageName),
            "it must have a picture");
    }
    // The count alone would accept the same product twice. CheckKeys closes that gap, as it claims
    // each packageName once.
    Row(report, "PackageData", "all")
        .Require(soldForMoney == 2, "two packs must be sold for money");
}

/// Names from four tables become keys of the one save.
void CheckKeys(Report& report) {
    std::set<std::string> keys;
    // Inserting fails for a key already taken, so the later claimant is the one reported. A key
    // ending in "_" is refused as well.
    const auto claim = [&](const std::string& key) {
        Row(report, "the save's keys", key)
            .Require(keys.insert(key).second && !key.ends_with('_'),
                     "it must differ from every other key");
    };
    using enum LevelData::MissionMode;
    for (const RegionData* region : DataManager::GetRegionDataList()) {
        claim(region->RegionName);
        for (const auto mode : {RandomMode, LevelMode, SpecialMode, ChallengeMode})
            claim(RegionProgress::ProgressKey(region->RegionName, mode));
    }
    for (const WeaponTableData* table : AllGear()) {
        // The keys made from a name are claimed with it: "ORV_1" also takes "ORV_1_tips", so no
        // other row may be called that.
        for (const char* suffix : {"", "_tips"}) claim(table->BaseData().tableName + suffix);
    }
    for (const AchievementData& row : DataManager::GetAchievementList()) {
        for (const char* suffix : {"", "_tips", "_grade"}) claim(row.achievementName + suffix);
    }
    for (const PackageData& pack : DataManager::GetAllPackageData()) claim(pack.packageName);
}

}  // namespace

void CheckSpecies(Report& report) {
    for (const AnimalData& species : AllSpecies()) {
        const Row row(report, "AnimalData", species.AnimalName);
        row.RequireAsset(species.resName);
        if (!species.texture.empty()) row.RequireAsset(species.texture);
        // A hornType that contains "null" counts as having none.
        if (!species.hornType.empty() && !engine::Contains(species.hornType, "null"))
            row.RequireAsset(species.hornType);
        // Only the upper end is tested, so negative indexes pass.
        row.Require(species.alertTimeIndex <= 3 && species.waitTimeIndex <= 3,
                    "its time indexes must be 3 at most");
        row.Require(species.maxSpeedRun > 0 && species.maxSpeedWalk > 0,
                    "its top speeds must be above 0");
        if (species.animalType == AnimalData::AnimalType::Bird) {
            const AnimalAudioData* sounds =
                DataManager::GetAnimalAudioData(species.AnimalAudioName);
            // The sound row is tested before the chance, and the result guards the two lines that
            // read it. A negative attackChance stands for a species that never charges.
            if (row.Require(sounds && species.attackChance < 0,
                            "a bird must have a sound row, and never charges")) {
                row.RequireAsset(sounds->animalRunAudio);
                row.RequireAsset(sounds->animalDieAudio);
            }
        } else if (species.attackChance >= 0) {
            row.RequireTemplate("NeedRecord/Animal/" + species.resName + "_camera");
            row.Require(
                0 < species.attackStartTime && species.attackStartTime < species.attackEndTime,
                "its strike must start before it ends");
        }
    }
    Row(report, "AnimalData", "all")
        .Require(DataManager::GetAnimData("tiger_young"), "\"tiger_young\" must exist");
    // "Antler" and "Anlter" are two separate rows, and both have to be there.
    for (const char* part :
         {"Body", "Head", "Neck", "Leg", "Tail", "Antler", "Anlter", "Lung", "Heart", "Brain"}) {
        Row(report, "BodyData", part).Require(DataManager::GetBodyData(part), "it must exist");
    }
    for (const auto& drawn : DataReader::LoadImportData<RandomAnimData>("RandomAnimData")
                                 .value_or(std::vector<RandomAnimData>())) {
        const AnimalData* species = DataManager::GetAnimData(drawn.animName);
        // The type Deer is what makes a species a ground one here, so a bird in a random group is
        // a breach.
        Row(report, "RandomAnimData", drawn.RandomAnimName)
            .Require(species && species->animalType == AnimalData::AnimalType::Deer,
                     "\"{}\" must be a ground species", drawn.animName);
    }
}

void CheckSmallTables(Report& report) {
    const int levels = DataManager::GetPlayerExperienceCount();
    const auto threshold = [](int level) {
        return DataManager::GetPlayerExperienceValue(level).playerXP;
    };
    // The number of rows is tested first, so the value of row 0 is read only when there are at
    // least two.
    Row(report, "PlayerXpData", "0")
        .Require(levels >= 2 && threshold(0) == 0, "there must be two rows, from 0");
    // Starts at 1 because each row is compared with the one before. Equal values fail too: with 0,
    // 100, 100 the breach is reported for row 2.
    for (int level = 1; level < levels; ++level) {
        Row(report, "PlayerXpData", std::to_string(level))
            .Require(threshold(level) > threshold(level - 1), "playerXP must rise");
    }
    Row(report, "TipsData", "all").Require(DataManager::GetTipsData(false), "there must be a tip");
    CheckAchievements(report);
    CheckPacks(report);
    CheckKeys(report);
}

}  // namespace vet
