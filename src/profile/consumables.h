#pragma once

#include "profile/stored_value.h"

namespace kestrova {

/// The player's items. A "drink" is a stun grenade, a "battery" cools the goggles, and a "summoner"
/// continues a lost hunt. Using one that is not there gives false.
class Consumables {
public:
    static int GetCurrentDrink() { return kDrinks.Get(); }
    static int GetCurrentBattery() { return kBatteries.Get(); }
    static int GetCurrentAutoShot() { return kAutoShots.Get(); }
    static int GetSummoner() { return kSummoners.Get(); }

    static void AddDrink(int n) { kDrinks.Add(n); }
    static void AddBattery(int n) { kBatteries.Add(n); }
    static void AddAutoShot(int n) { kAutoShots.Add(n); }
    static void AddSummoner(int n) { kSummoners.Add(n); }

    static bool UseCurrentDrink() { return UseOne(kDrinks); }
    static bool UseCurrentBattery() { return UseOne(kBatteries); }
    static bool UseCurrentAutoShot() { return UseOne(kAutoShots); }
    static bool UseSummoner() { return UseOne(kSummoners); }

private:
    static bool UseOne(const StoredInt& stock) {
        if (stock.Get() <= 0) return false;
        stock.Add(-1);
        return true;
    }

    static inline const StoredInt kDrinks{"current_drink_", 3};
    static inline const StoredInt kBatteries{"current_battery_", 2};
    static inline const StoredInt kAutoShots{"use_auto_shot_", 2};
    static inline const StoredInt kSummoners{"current_summoner_"};
};

}  // namespace kestrova
