#pragma once

#include "content/data/level_data.h"
#include "content/data/weapon_data.h"
#include "framework/core/singleton.h"

namespace kestrova {

/// Compares a mission's demands with the gear in use. Every check gives a mask of what falls short,
/// which is 0 for a null mission.
class LevelRequireManager : public Singleton<LevelRequireManager> {
public:
    /// `kWeaponType` always comes with `kDamage`.
    enum Need {
        kDamage = 0x2,
        kStability = 0x4,
        kZoom = 0x8,
        kBattery = 0x10,
        kWeaponType = 0x20,
        kMagazine = 0x40,
        kDamper = 0x80,
        kSpring = 0x100,
    };

    /// The weapon; and the goggles or the vehicle, which give one bit at most.
    int UpdateLevelGunState(const LevelData* levelData);
    static int UpdateOtherState(const LevelData* levelData);

    /// The same two for any record. The second takes it for the kind of gear that is demanded.
    static int WeaponNeeds(const LevelData& mission, const WeaponData& weapon);
    static int OtherNeeds(const LevelData& mission, const WeaponData& gear);

    /// The first need of damage, stability, zoom, battery, magazine, damper and spring, counted
    /// from 0; -1 without any.
    static int GotoItem(int mask);

    /// Of the last weapon check.
    const LevelData* mLevelData = nullptr;
    int needMask = 0;
};

}  // namespace kestrova
