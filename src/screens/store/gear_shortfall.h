#pragma once

#include <string_view>

namespace kestrova {

struct LevelData;
struct WeaponData;
class WeaponTableData;

/// The gear that is taken on a hunt. Boxed as an `int`, it opens the upgrade bench on that gear.
enum class GearSlot { Weapon, Goggles, Vehicle };

/// Null only when the tables lack the profile's default gear.
const WeaponTableData* GearInUse(GearSlot slot, bool isBoat = false);

GearSlot SlotOf(const WeaponData& gear);

/// Whether this is the weapon, the goggles, or the truck or boat that the player takes along.
bool IsGearInUse(const WeaponData& gear);

/// What the way to the upgrade bench says and shows for a slot.
std::string_view UpgradeCaption(GearSlot slot);
std::string_view UpgradeIcon(GearSlot slot);

/// The first piece of the gear in use that falls short of a mission, and what to do about it.
/// Goggles and vehicle are looked at only once the weapon will do.
struct GearShortfall {
    /// A null mission asks for nothing.
    static GearShortfall Of(const LevelData* mission);

    bool Exists() const { return needs != 0; }
    bool Has(int need) const { return (needs & need) != 0; }

    /// For the button that leads to the remedy.
    std::string_view Caption() const;

    /// The bits of `LevelRequireManager`.
    int needs = 0;
    GearSlot upgradeType = GearSlot::Weapon;

    /// No upgrade will do. The adviser then holds what it found instead.
    bool isNeedNewWeapon = false;
};

}  // namespace kestrova
