/*
 * Maps a reward type to its icon and to the profile function that adds it. Granting and icon
 * lookup share one table, so the two cannot drift apart.
 */
#include "screens/menus/reward.h"

#include <array>

#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

struct Kind {
    std::string_view icon;
    void (*add)(int count);
};

const Kind& KindOf(REWARDTYPE type) {
    // The rows follow the order of `REWARDTYPE`, whose value is the index: `COOLANT` is 5 and
    // finds `AddBattery`. The empty function for `NONE` lets `Grant` do without a test.
    static constexpr auto kKinds = std::to_array<Kind>({
        {"", [](int) {}},
        {"UI_LotteryIcon_Cash", PlayerDataManager::AddCoinsOne},
        {"UI_LotteryIcon_Coins", PlayerDataManager::AddConisTwo},
        {"UI_LotteryIcon_Anesthetic", PlayerDataManager::AddDrink},
        {"UI_LotteryIcon_Relive", PlayerDataManager::AddSummoner},
        {"UI_LotteryIcon_Coolant", PlayerDataManager::AddBattery},
        {"UI_LotteryIcon_Energy", PlayerDataManager::AddEnergy},
        {"UI_LotteryIcon_aim_shoot", PlayerDataManager::AddAutoShot},
    });
    return kKinds[static_cast<std::size_t>(type)];
}

}  // namespace

void Reward::Grant() const {
    KindOf(type).add(count);
}

std::string_view IconOf(REWARDTYPE type) {
    return KindOf(type).icon;
}

}  // namespace kestrova
