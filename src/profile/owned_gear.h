#pragma once

#include <cstdint>
#include <string>

#include "content/data/gear_state.h"

namespace kestrova {

/// The player's gear: one state word for each table name, and what is taken on a hunt.
class OwnedGear {
public:
    /// 0 when absent or unreadable. `GearState` says what the word holds.
    static std::int64_t GetWeaponState(std::string_view name);
    static void SaveWeaponState(std::string_view name, std::int64_t state);

    static bool OwnsGear(std::string_view name) {
        return GearState{GetWeaponState(name)}.IsOwned();
    }

    /// Makes it owned, and leaves alone the upgrades of gear that is owned already.
    static void GrantGear(std::string_view name);

    /// Read and replace the level of one part kind in a word. Nothing is stored.
    static int GetUpgrade(std::int64_t state, int type) { return GearState{state}.Level(type); }
    static std::int64_t SetUpgrade(std::int64_t state, int type, int value) {
        return GearState{state}.WithLevel(type, value).word;
    }

    /// A rifle has been owned.
    static bool GetBuyRifle();
    static void SetBuyRifle();

    /// A stored name that is not gear for that slot reads as the slot's default.
    static std::string GetCurrentUseWeapon();
    static std::string GetCurrentUseTruck();
    static std::string GetCurrentUseBoat();
    static std::string GetCurrentUseVision();
    static void SetCurrentUseWeapon(std::string_view name);
    static void SetCurrentUseTruck(std::string_view name);
    static void SetCurrentUseBoat(std::string_view name);
    static void SetCurrentUseVision(std::string_view name);

    static std::string GetDefaultWeapon();
    static void SetDefaultUseWeapon();
    static void SetDefaultUseVision();

    /// Sizes the cache of weapon models for the device's tier.
    static void InitPerformanceParm();
    static inline int WeaponFactroyPoolMaxCount = 0;

protected:
    static void OwnGearInUse();
};

}  // namespace kestrova
