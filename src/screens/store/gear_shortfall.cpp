/*
 * Works out which piece of the player's gear falls short of a mission, and whether an upgrade or a
 * replacement is the remedy. The weapon is asked about first, goggles and vehicle only when it has
 * no unmet need. The slot found then picks the caption for the button that leads to the remedy.
 */
#include "screens/store/gear_shortfall.h"

#include <array>

#include "content/data/data_manager.h"
#include "missions/level_require_manager.h"
#include "missions/weapon_adviser.h"
#include "profile/owned_gear.h"

namespace kestrova {

const WeaponTableData* GearInUse(GearSlot slot, bool isBoat) {
    // The slot picks one profile getter and only that one is called; `isBoat` matters for the
    // vehicle slot alone.
    const auto name = slot == GearSlot::Weapon    ? OwnedGear::GetCurrentUseWeapon
                      : slot == GearSlot::Goggles ? OwnedGear::GetCurrentUseVision
                      : isBoat                    ? OwnedGear::GetCurrentUseBoat
                                                  : OwnedGear::GetCurrentUseTruck;
    return DataManager::GetWeaponTableData(name());
}

GearSlot SlotOf(const WeaponData& gear) {
    using Type = WeaponData::WeaponType;
    return gear.weaponType == Type::TVG   ? GearSlot::Goggles
           : gear.weaponType == Type::ORV ? GearSlot::Vehicle
                                          : GearSlot::Weapon;
}

bool IsGearInUse(const WeaponData& gear) {
    // Passing `inWater` compares a boat with the boat in use and a truck with the truck in use.
    const WeaponTableData* inUse = GearInUse(SlotOf(gear), gear.inWater);
    return inUse && inUse->BaseData().tableName == gear.tableName;
}

std::string_view UpgradeCaption(GearSlot slot) {
    // Indexed by the slot's value, so the order must stay that of `GearSlot`.
    static constexpr std::array kCaptions{"Weapon Upgrade", "Goggles Upgrade", "Vehicle Upgrade"};
    return kCaptions[static_cast<std::size_t>(slot)];
}

std::string_view UpgradeIcon(GearSlot slot) {
    static constexpr std::array kIcons{"BT_icon_07_weaponupgrade", "BT_icon_08_goggleupgrade",
                                       "BT_icon_09_transportationupgrade"};
    return kIcons[static_cast<std::size_t>(slot)];
}

GearShortfall GearShortfall::Of(const LevelData* mission) {
    GearShortfall shortfall{.needs = LevelRequireManager::Instance().UpdateLevelGunState(mission)};
    if (!shortfall.Exists()) {
        shortfall.needs = LevelRequireManager::UpdateOtherState(mission);
        // The battery bit wins over vehicle bits. With no needs at all this still yields
        // `Vehicle`, so the slot means something only when `Exists()`.
        shortfall.upgradeType =
            shortfall.Has(LevelRequireManager::kBattery) ? GearSlot::Goggles : GearSlot::Vehicle;
    }

    // Vehicles are never changed.
    if (!shortfall.Exists() || shortfall.upgradeType == GearSlot::Vehicle) return shortfall;

    const WeaponTableData* gear = GearInUse(shortfall.upgradeType);
    // Computed before the type bit is tested, so that the adviser's check runs even when that bit
    // alone would decide.
    const bool isOutgrown =
        gear && WeaponIntelligenceCheckManager::Instance().CheckNeedChangeWeapon(mission, *gear);
    shortfall.isNeedNewWeapon = isOutgrown || shortfall.Has(LevelRequireManager::kWeaponType);
    return shortfall;
}

std::string_view GearShortfall::Caption() const {
    if (!isNeedNewWeapon) return UpgradeCaption(upgradeType);
    return upgradeType == GearSlot::Weapon ? "Weapon Change" : "Goggles Change";
}

}  // namespace kestrova
