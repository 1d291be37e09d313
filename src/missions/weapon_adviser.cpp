/*
 * Finds gear to replace what falls short of a mission. A search first judges the record in hand,
 * then walks the gear of one store class in up to four passes and stops at the first pass that
 * finds something. The find stays in the mChangeWeapon fields until a later search changes them.
 * Only the name is cleared between searches, so the class and index mean something only while the
 * name is not empty.
 */
#include "missions/weapon_adviser.h"

#include "content/data/data_manager.h"
#include "missions/level_require_manager.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

using Adviser = WeaponIntelligenceCheckManager;
using Pass = Adviser::NextWeaponState;
using WeaponType = WeaponData::WeaponType;

/// A lack of damage outweighs one of the goggles or the vehicle, then stability, then rounds.
constexpr float kDamageWeight = 1000000;
constexpr float kOtherGearWeight = 10000;
// The weights rank by size, not strictly: a damage gap of 0.01 weighs as much as a stability gap
// of 100.
constexpr float kStabilityWeight = 100;

bool IsWeapon(const WeaponData& gear) {
    return gear.weaponType != WeaponType::TVG && gear.weaponType != WeaponType::ORV;
}

// Being better than asked gives 0, so a surplus in one value cannot make up for a lack in another.
// The order of the arguments decides whether the demand is a ceiling or a floor.
float Excess(float value, float limit) {
    return std::max(value - limit, 0.0f);
}

/// How much upgrading stands between a record and the mission.
float Shortfall(const LevelData& mission, const WeaponData& gear) {
    if (!IsWeapon(gear)) {
        const float demand = mission.requireTypeFourValue;
        if (mission.requireTypeFour.empty()) return 0;
        // The two vehicle demands are ceilings, so the gear's value comes first; battery life
        // below is a floor, so the demand does.
        if (mission.isTruckDamperRequire()) return kOtherGearWeight * Excess(gear.shock, demand);
        if (mission.isTruckSpringRequire())
            return kOtherGearWeight * Excess(gear.frequency, demand);
        return kOtherGearWeight * Excess(demand, gear.batteryLife);
    }

    float sum = 0;
    if (!mission.requireTypeOne.empty()) {
        sum += kDamageWeight * Excess(mission.requireTypeOneValue, gear.damage);
    }
    if (!mission.requireTypeTwo.empty()) {
        sum += kStabilityWeight * Excess(gear.Shake, mission.requireTypeTwoValue);
    }
    if (mission.isMagazineRequire()) {
        // Rounds carry no weight. Damage short by 2, shake over by 1 and 3 rounds too few give
        // 2000000 + 100 + 3.
        sum += Excess(mission.requireTypeThirdValue, static_cast<float>(gear.magazineCapacity));
    }
    return sum;
}

/// The record by which a pass judges this gear; none if the pass skips it.
std::optional<WeaponData> Candidate(const WeaponTableData& table, Pass pass) {
    const WeaponData& base = table.BaseData();
    // This relies on the order of NextWeaponState: both passes for owned gear must stay before
    // BuyBaseState.
    const bool isOpen = pass < Pass::BuyBaseState ? PlayerDataManager::OwnsGear(base.tableName)
                                                  : Adviser::isCurrentWeaponCanUse(base);
    if (!isOpen) return std::nullopt;
    if (pass == Pass::OwnOkState) return table.CurrentData();
    return pass == Pass::BuyBaseState ? table.GetUpgradeData(1) : table.GetMaxData();
}

}  // namespace

Adviser::Verdict Adviser::LevelDataRequireIsOk(const LevelData& levelData,
                                               const WeaponData& weaponData) {
    Verdict verdict{.currentType = weaponData.weaponType};
    if (IsWeapon(weaponData)) {
        if (!levelData.requireTypeOne.empty()) {
            verdict.currentType = WeaponData::GetWeaonType(levelData.requireTypeOne);
        }
        verdict.isChangeType = verdict.currentType != weaponData.weaponType;
        // The needs are compared only when the type is right; a wrong type fails by itself, and
        // currentType then tells the search where to look.
        verdict.isOk =
            !verdict.isChangeType && LevelRequireManager::WeaponNeeds(levelData, weaponData) == 0;
        return verdict;
    }

    // Goggles cannot fail a demand on the vehicle, nor the other way round.
    const bool isOnVehicle = levelData.isTruckDamperRequire() || levelData.isTruckSpringRequire();
    // Both sides true, or both false, means that the demand concerns this gear. Otherwise isOk
    // keeps its initial true.
    if (isOnVehicle == (weaponData.weaponType == WeaponType::ORV)) {
        verdict.isOk = LevelRequireManager::OtherNeeds(levelData, weaponData) == 0;
    }
    return verdict;
}

// Fills the mChangeWeapon fields only on a find. The index is a place in this class's name list
// and is useless without the class.
bool Adviser::NextWeaponDataIsOk(WeaponType currentType, const LevelData& levelData, Pass state) {
    const WeaponType storeClass = WeaponData::GetType(currentType);
    const std::vector<std::string>& names = DataManager::GetWeaponNameList(storeClass);

    // Only one pass ranks what it finds; in the others the first stays the best.
    std::optional<float> best;
    for (std::size_t index = 0; index < names.size(); ++index) {
        const WeaponTableData* table = DataManager::GetWeaponTableData(names[index]);
        const auto candidate = table ? Candidate(*table, state) : std::nullopt;
        if (!candidate || !LevelDataRequireIsOk(levelData, *candidate).isOk) continue;

        // The candidate was judged fully upgraded, but the ranking uses its present state, to find
        // the gear that needs the least work. Shortfalls of 300, 100 and 100 pick the second,
        // since a tie keeps the earlier one.
        const float shortfall =
            state == Pass::OwnUpgradeState ? Shortfall(levelData, table->CurrentData()) : 0;
        if (best && shortfall >= *best) continue;
        best = shortfall;
        mChangeWeaponClass = static_cast<int>(storeClass);
        mChangeWeaponIndex = static_cast<int>(index);
        mChangeWeaponName = names[index];
    }
    return best.has_value();
}

std::optional<Pass> Adviser::Search(const LevelData* mission, const WeaponData& inHand) {
    // Cleared before the early returns, so that a search without a find leaves no old name behind.
    mChangeWeaponName.clear();
    if (!mission) return std::nullopt;
    const Verdict verdict = LevelDataRequireIsOk(*mission, inHand);
    if (verdict.isOk) return std::nullopt;

    // The order sets the preference: owned gear that still needs upgrades comes before anything
    // for sale.
    for (const Pass pass :
         {Pass::OwnOkState, Pass::OwnUpgradeState, Pass::BuyBaseState, Pass::BuyMaxState}) {
        if (NextWeaponDataIsOk(verdict.currentType, *mission, pass)) return pass;
    }
    Log::Warning("There no Weapon meet require!!!!{}", mission->LevelName);
    return std::nullopt;
}

bool Adviser::CheckNeedChangeWeapon(const LevelData* levelData, const WeaponTableData& table) {
    return Search(levelData, table.GetMaxData()).has_value();
}

bool Adviser::CheckNeedChangeWeaponNoUpgrade(const LevelData* levelData,
                                             const WeaponTableData& table) {
    const std::optional<Pass> pass = Search(levelData, table.CurrentData());
    // An empty optional compares less than a value, so this needs no check of its own. The result
    // stays true when gear for sale was found, though its name is dropped.
    if (pass >= Pass::BuyBaseState) mChangeWeaponName.clear();
    return pass.has_value();
}

bool Adviser::isCurrentWeaponCanUse(const WeaponData& data) {
    return data.unlockRegion.empty() ||
           PlayerDataManager::GetHaveStarCount(data.unlockRegion) >= data.unlockMedal;
}

}  // namespace kestrova
