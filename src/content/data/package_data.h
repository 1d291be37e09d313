#pragma once

#include <string>

#include "framework/core/vocabulary.h"

namespace kestrova {

/// One special offer and what it grants.
struct PackageData {
    static void Describe(Description<PackageData>& type);

    std::string packageName;
    int packageCount = 0;

    /// A gear table. The offer is withdrawn once the player owns that.
    std::string weaponName;
    int weaponClass = 0;

    /// Stun grenades, coolants, continues, gold, aim-and-shoots and cash.
    int drinkCount = 0;
    int batteryCount = 0;
    int summonerCount = 0;
    int diamondCount = 0;
    int autoshootingCount = 0;
    int coinsCount = 0;
    int moneyCount = 0;

    /// The former price, shown struck through.
    float originalP = 6.99f;

    /// Its price is in dollars when that is above 0, or else in gold.
    int diamondCost = -1;
    float dollarCost = -1;

    /// Hours from the first start for which it is offered; no limit unless above 0.
    int limitTime = -1;
    bool isadFree = false;
    bool isHaveBuy = false;

    /// It may be offered in a dialog of its own.
    bool isDialogTips = false;
};

}  // namespace kestrova
