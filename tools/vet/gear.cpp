/*
 * Holds each piece of gear to the rules for its class, its parts and its price. CheckGear first
 * asks for the classes and rows that have to exist, then walks AllGear in its order, because each
 * piece is also compared with the one before it. Each goes to CheckUpgrades, and all but the TVG
 * and ORV classes go to CheckWeapon, which ends with CheckSounds. CheckWrittenRows comes last and
 * reads its tables through DataReader instead of taking the loaded gear from DataManager.
 */
#include "content/data/data_manager.h"
#include "content/data/data_reader.h"
#include "content/data/gear_state.h"
#include "vet/demands.h"
#include "vet/report.h"

namespace vet {
namespace {

using namespace kestrova;
using enum WeaponData::WeaponType;
using enum WeaponData::WeaponDataType;

bool HasKind(WeaponData::WeaponType type, WeaponData::WeaponDataType kind) {
    if (type == TVG) return kind == ThermalUpgrade || kind == PreTimeUpgrade;
    if (type == ORV) return kind == BumpUpgrade || kind == FrequencyUpgrade;
    // This relies on the order of the enumerators: a weapon accepts each kind up to and including
    // QualityUpgrade. A new weapon part declared after it would be reported as no part of such
    // gear.
    return kind <= QualityUpgrade;
}

void CheckUpgrades(const Row& row, const WeaponTableData& table) {
    for (int kind = 0; kind < WeaponTableData::kKindCount; ++kind) {
        // The 15 in the message is plain text, so it has to be changed by hand along with
        // kHighestLevel.
        row.Require(std::ssize(table.GetUpdateWeaponList(kind)) <= GearState::kHighestLevel,
                    "a part has at most 15 levels");
        for (const WeaponData& upgrade : table.GetUpdateWeaponList(kind)) {
            const std::string& name = upgrade.weaponDisplayName;
            const auto type = upgrade.weaponDataType;
            // An upgrade carries the tableName of the gear it belongs to, so a mismatch shows a
            // row that ended up in another piece's list.
            row.Require(upgrade.tableName == table.BaseData().tableName,
                        "\"{}\" must follow its own base row", name);
            row.Require(HasKind(table.BaseData().weaponType, type),
                        "\"{}\" is no part of such gear", name);
            row.Require(upgrade.cost > 0 || upgrade.cost2 > 0, "\"{}\" must have a price", name);
            row.Require(!engine::Contains(name, "#"), "\"{}\" must not hold a \"#\"", name);
            // Lower is better for these four, and an upgrade holds the change it makes. The
            // largest must not be above 0: changes of -2, 0, -1 and 0 pass, while a single 0.1
            // fails whatever the others are.
            row.Require(
                std::max({upgrade.Shake, upgrade.shock, upgrade.frequency, upgrade.PutOnTime}) <= 0,
                "\"{}\" must not make it worse", name);
            // Just these three kinds need a template, and only where GetUpdatePartState says so
            // for the part.
            if (table.GetUpdatePartState(kind) &&
                (type == ZoomUpgrade || type == CapacityUpgrade || type == QualityUpgrade)) {
                row.RequireTemplate("WeaponUpdate/" + upgrade.weaponName);
            }
        }
    }
}

void CheckSounds(const Row& row, const WeaponData& base) {
    const WeaponAudioData* sounds = DataManager::GetWeaponAudioData(base.WeaponAudioName);
    // Without a row there is nothing to read the seven names from, so the check stops here.
    if (!row.Require(sounds, "WeaponAudioName must name a row")) return;
    for (const std::string& name :
         {sounds->shotAudio, sounds->shotEndAudio, sounds->reloadInAudio, sounds->reloadOutAudio,
          sounds->reloadAudio, sounds->rechamber, sounds->hitAudio}) {
        // An empty name passes, so a weapon may leave out any of the seven.
        if (!name.empty()) row.RequireAsset(name);
    }
}

void CheckWeapon(const Row& row, const WeaponTableData& table) {
    const WeaponData& base = table.BaseData();
    // A shotgun needs at least two pellets in a shot, the other weapons one.
    row.Require(base.magazineCapacity >= 1 && base.numsShot >= (base.weaponType == Shotgun ? 2 : 1),
                "it must have rounds and pellets");
    row.Require(base.loadSpeed > 0 && base.animTime > 0 && base.velocity > 0,
                "its speeds and times must be above 0");
    // A time of 0 counts as set; a negative one does not. Taking the smallest covers all four at
    // once.
    row.Require(std::min({base.rechamberTime, base.loadStartTime, base.loadLoopTime,
                          base.loadEndTime}) >= 0,
                "its four reload times must be set");
    // A plain sight needs no battery, a scope needs one above 0, and any other sightType fails.
    row.Require(base.sightType == SightType::Normal ||
                    (base.sightType == SightType::Scope && base.batteryLife > 0),
                "it must have a plain sight, or a scope and a batteryLife");
    row.Require(table.GetMaxData().Shake >= 0, "Shake must not fall below 0");
    // The two are compared exactly, so a change to any damage upgrade has to be carried over to
    // maxDamage.
    row.Require(table.GetMaxData().damage == base.maxDamage,
                "maxDamage must be its fully upgraded damage");
    for (const std::string& effect :
         {base.Effects().fire, base.Effects().shot, base.Effects().bullet})
        row.RequireTemplate(effect);
    CheckSounds(row, base);
}

/// The rows as they are written: loading takes the discount off those that are not on sale this
/// week.
void CheckWrittenRows(Report& report) {
    // One flag for each week, indexed by discountType 0 to 2.
    std::array<bool, 3> hasSale{};
    // A table that cannot be loaded counts as empty, which leaves every flag unset and so breaks
    // the rule about weekly sales below.
    for (const WeaponData& gear :
         DataReader::LoadImportData<WeaponData>("WeaponData").value_or(std::vector<WeaponData>())) {
        const bool isSale = gear.discountType >= 0;
        // A discountAmount of 1 means no cut. A row on sale needs a cost2 and an amount strictly
        // between 0 and 1, such as 0.8; a row with a negative discountType needs exactly 1.
        Row(report, "WeaponData", gear.tableName)
            .Require(isSale ? gear.cost2 > 0 && gear.discountAmount > 0 && gear.discountAmount < 1
                            : gear.discountAmount == 1,
                     "a sale, and only a sale, must cut a gold price");
        // The bound keeps a discountType of 3 or more from writing past the array. Such a row
        // fills no week.
        if (isSale && gear.discountType < std::ssize(hasSale)) hasSale[gear.discountType] = true;
    }
    Row(report, "WeaponData", "all")
        .Require(std::ranges::count(hasSale, false) == 0, "each week must have a sale");

    for (const auto& event : DataReader::LoadImportData<AnimationEventData>("AnimationEventData")
                                 .value_or(std::vector<AnimationEventData>())) {
        const Row row(report, "AnimationEventData", event.OwnerName);
        const std::string& type = event.AnimationEventType;
        row.Require(DataManager::GetWeaponTableData(event.OwnerName), "its owner must be gear");
        row.Require(type == "LoadIn" || type == "LoadOut" || type == "Load" || type == "Chamber",
                    "\"{}\" is no sound of a weapon", type);
    }
}

}  // namespace

void CheckGear(Report& report) {
    const Row all(report, "WeaponData", "all");
    for (const auto type : {Rifle, Shotgun, AssaultRifles, Pistol, TVG, ORV, Other}) {
        all.Require(!DataManager::GetWeaponNameList(type).empty(), "the class {} must not be empty",
                    engine::EnumName(type));
    }
    for (const char* name : {"AR_1_A", "Rifle_1_A", "Special_1_A", "TVG_1", "ORV_1", "ORV_2"}) {
        all.Require(DataManager::GetWeaponTableData(name), "\"{}\" must exist", name);
    }

    // The fully upgraded data of the piece before, kept as a copy because GetMaxData's result
    // lasts only for one turn of the loop.
    std::optional<WeaponData> previous;
    for (const WeaponTableData* table : AllGear()) {
        const WeaponData& base = table->BaseData();
        const WeaponData best = table->GetMaxData();
        const Row row(report, "WeaponData", base.tableName);
        row.RequireAsset(base.weaponName);
        // A cost of 0 is a price too. Only gear with a negative cost has to have a cost2.
        row.Require(base.cost >= 0 || base.cost2 > 0, "it must have a price");
        // Gear without an unlockRegion passes at once. Otherwise, if the region's missions give 40
        // medals, an unlockMedal of 40 can be reached and 41 cannot.
        row.Require(base.unlockRegion.empty() || MedalsIn(base.unlockRegion) >= base.unlockMedal,
                    "there must be medals enough to unlock it");
        row.Require(base.weaponType != ORV || base.tableName == (base.inWater ? "ORV_2" : "ORV_1"),
                    "no other vehicle can be used");
        row.Require(base.weaponType != TVG || best.PutOnTime > 0, "PutOnTime must stay above 0");
        if (base.weaponType != TVG && base.weaponType != ORV) CheckWeapon(row, *table);
        CheckUpgrades(row, *table);

        // The first piece of each group has nothing to be measured against. After that both sides
        // are fully upgraded and equal values pass: a best damage of 50 followed by 50 is fine,
        // followed by 45 is not. Shake runs the other way and must not rise. The rule depends on
        // the order that AllGear gives.
        if (previous &&
            WeaponData::GetType(previous->weaponType) == WeaponData::GetType(base.weaponType)) {
            row.Require(best.damage >= previous->damage && best.maxPower >= previous->maxPower &&
                            best.Shake <= previous->Shake &&
                            best.batteryLife >= previous->batteryLife,
                        "fully upgraded, it must be no worse than {}", previous->tableName);
        }
        previous = best;
    }
    CheckWrittenRows(report);
}

}  // namespace vet
