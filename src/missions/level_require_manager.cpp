/*
 * Measures the gear in use against a mission's demands and reports each gap as a bit.
 * UpdateLevelGunState and UpdateOtherState find the table row of that gear and pass its current
 * data to WeaponNeeds and OtherNeeds, which work from their arguments alone. Only the weapon check
 * leaves its mission and mask behind in the singleton. GotoItem reduces a mask to one position.
 */
#include "missions/level_require_manager.h"

#include <array>

#include "content/data/data_manager.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;

std::string OtherGearInUse(const LevelData& mission) {
    if (!mission.isTruckDamperRequire() && !mission.isTruckSpringRequire()) {
        return Profile::GetCurrentUseVision();
    }
    return mission.motionBoat ? Profile::GetCurrentUseBoat() : Profile::GetCurrentUseTruck();
}

}  // namespace

int LevelRequireManager::UpdateLevelGunState(const LevelData* levelData) {
    const WeaponTableData* weapon = DataManager::GetWeaponTableData(Profile::GetCurrentUseWeapon());
    mLevelData = levelData;
    // A weapon without a table row also gives 0, so 0 does not prove that a comparison took place.
    needMask = levelData && weapon ? WeaponNeeds(*levelData, weapon->CurrentData()) : 0;
    return needMask;
}

int LevelRequireManager::UpdateOtherState(const LevelData* levelData) {
    if (!levelData) return 0;
    const WeaponTableData* gear = DataManager::GetWeaponTableData(OtherGearInUse(*levelData));
    return gear ? OtherNeeds(*levelData, gear->CurrentData()) : 0;
}

int LevelRequireManager::WeaponNeeds(const LevelData& mission, const WeaponData& weapon) {
    int mask = 0;
    if (!mission.requireTypeOne.empty()) {
        const auto type = WeaponData::GetWeaonType(mission.requireTypeOne);
        if (weapon.damage < mission.requireTypeOneValue) mask |= kDamage;
        if (type != WeaponData::WeaponType::AnyWeapon && type != weapon.weaponType) {
            // A wrong type marks damage even when the damage is enough, which gives 0x22. GotoItem
            // does not look for kWeaponType, so that bit alone would give -1.
            mask |= kDamage | kWeaponType;
        }
    }
    if (!mission.requireTypeTwo.empty() && weapon.Shake > mission.requireTypeTwoValue) {
        mask |= kStability;
    }
    // The third demand is either for rounds or for zoom, and both read requireTypeThirdValue.
    if (mission.isMagazineRequire()) {
        const auto rounds = static_cast<float>(weapon.magazineCapacity);
        if (rounds < mission.requireTypeThirdValue) mask |= kMagazine;
    } else if (!mission.requireTypeThird.empty()) {
        if (weapon.maxPower < mission.requireTypeThirdValue) mask |= kZoom;
    }
    return mask;
}

int LevelRequireManager::OtherNeeds(const LevelData& mission, const WeaponData& gear) {
    const float demand = mission.requireTypeFourValue;
    if (mission.requireTypeFour.empty()) return 0;
    // Shock and frequency have a ceiling, battery life has a floor. A value equal to the demand
    // passes.
    if (mission.isTruckDamperRequire()) return gear.shock > demand ? kDamper : 0;
    if (mission.isTruckSpringRequire()) return gear.frequency > demand ? kSpring : 0;
    return gear.batteryLife < demand ? kBattery : 0;
}

int LevelRequireManager::GotoItem(int mask) {
    constexpr std::array kOrder{kDamage, kStability, kZoom, kBattery, kMagazine, kDamper, kSpring};
    // A mask of 0x48, zoom and magazine, gives 2, because zoom stands earlier in kOrder.
    const auto first =
        std::ranges::find_if(kOrder, [mask](Need need) { return (mask & need) != 0; });
    return first == kOrder.end() ? -1 : static_cast<int>(first - kOrder.begin());
}

}  // namespace kestrova
