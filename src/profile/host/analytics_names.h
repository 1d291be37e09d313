/*
 * Holds the fixed strings that the game sends to analytics through HostCalls::FlurrySend. Some are
 * sent alone as an event, and others travel as a title and a name with a value beside them.
 * HostBridge inherits the struct, so its own code uses the constants unqualified and other classes
 * reach them through HostBridge.
 */
#pragma once

#include <string_view>

namespace kestrova {

/// The titles and names of analytics events.
struct AnalyticsNames {
    // The text on the right is what gets sent, so changing it starts a separate event in the
    // reports, while renaming a constant changes only the code. The views point at literals, which
    // live as long as the program.
    static constexpr std::string_view FlurryBuyJumpEvent = "BuyJumpEvent";
    static constexpr std::string_view FlurryWeaponUpgradeTitle = "WeaponUpgradeEvents";
    // The prefix is not spelled alike throughout: this one and the level title have an extra r,
    // and one achievement name lacks the y.
    static constexpr std::string_view FlurrryWeaponStoreTitle = "WeaponStoreEvents";
    static constexpr std::string_view FlurryWeaponStoreEnter = "weapon_store_enter";
    static constexpr std::string_view FlurryPlayerLevelEvent = "PlayerLevelEvent";
    static constexpr std::string_view FlurryAchievementEvent = "AchievementEvent";
    static constexpr std::string_view FlurryAchievementEnter = "achievement_click_enter";
    static constexpr std::string_view FlurrAchievementClickGet = "achievement_click_get";
    static constexpr std::string_view FlurrryLevelTitle = "LevelEvents";
    // Here the spelling Bouns is part of the sent text too, so correcting it would split the
    // event's history.
    static constexpr std::string_view FlurryDailyBounsEvent = "DailyBounsEvent";
    static constexpr std::string_view FlurryDailyBounsClickEnter = "daily_bouns_click_enter";
    static constexpr std::string_view FlurryDailyBounsShow = "daily_bouns_show";
    static constexpr std::string_view FlurryDailyBounsDay = "daily_bouns_day";
    static constexpr std::string_view FlurryDailyBounsClickReward = "daily_bouns_click_reward";
    static constexpr std::string_view FlurryDailyBounsGun = "daily_bouns_gun";
    static constexpr std::string_view FlurryLotteryEvent = "LotteryEvent";
    static constexpr std::string_view FlurryLotteryClickEnter = "lottery_click_enter";
    static constexpr std::string_view FlurryLotteryShow = "lottery_show";
    static constexpr std::string_view FlurryLotteryJoin = "lottery_join";
    static constexpr std::string_view FlurryEnergyEvents = "EnergyEvents";
    static constexpr std::string_view FlurryEnergyEmptyTips = "energy_empty_tips";
    static constexpr std::string_view FlurryJumpBuyEnergy = "jump_energy_buy";
    // The capital C is part of the name, unlike in the other click names here.
    static constexpr std::string_view FlurryClickBuyEnergy = "energy_buy_Click";
    static constexpr std::string_view FlurryBuyOkEnergy = "energy_buy_ok";
    // The title for both steps of a purchase. The value sent with it is the product's id.
    static constexpr std::string_view FlurryIapEvents = "IapEvents";
    // Sent when the host confirms a payment, before the id is looked up, so an id absent from
    // IapItem is reported too.
    static constexpr std::string_view FlurryIapOK = "iap_buy_ok";
    // Sent right after the host is asked to sell, so it counts requests and not payments.
    static constexpr std::string_view FlurryIapClick = "iap_buy_click";
    static constexpr std::string_view FlurrySpecialOfferDialogShow = "special_offer_dialog_show";
    static constexpr std::string_view FlurrySpecialOfferDialogClick = "special_offer_dialog_click";
    static constexpr std::string_view FlurrySpecialOfferEnter = "special_offer_enter";
    static constexpr std::string_view FlurrySpecialOfferClick = "special_offer_click";
    static constexpr std::string_view FlurrySpecialOfferPropPakageOk =
        "special_offer_prop_package_ok";
    // Sent alone, without a title, each time the rating dialog opens.
    static constexpr std::string_view FlurryRateTips = "rate_tips";
    // Sent alone on a yes. A refusal sends nothing.
    static constexpr std::string_view FlurryRateClick = "rate_click";
    static constexpr std::string_view FlurryMoreGameClick = "more_game_click";
    static constexpr std::string_view FlurryPropEvent = "PropEvents";
    // Batteries, drinks, auto shots and summoners share one pattern of endings: _use, _game_in_buy
    // and _ui_buy. The double reward has only _use.
    static constexpr std::string_view FlurryBatteryUse = "battery_use";
    static constexpr std::string_view FlurryBatteryGameInBuy = "battery_game_in_buy";
    static constexpr std::string_view FlurryBatteryUIBuy = "battery_ui_buy";
    static constexpr std::string_view FlurryDrinkUse = "drink_use";
    static constexpr std::string_view FlurryDrinkGameInBuy = "drink_game_in_buy";
    static constexpr std::string_view FlurryDrinkUIBuy = "drink_ui_buy";
    static constexpr std::string_view FlurryAutoShotingUse = "auto_shoting_use";
    static constexpr std::string_view FlurryAutoShotingGameInBuy = "auto_shoting_game_in_buy";
    static constexpr std::string_view FlurryAutoShotingUIBuy = "auto_shoting_ui_buy";
    static constexpr std::string_view FlurrySummonerUse = "summoner_use";
    static constexpr std::string_view FlurrySummonerGameInBuy = "summoner_game_in_buy";
    static constexpr std::string_view FlurrySummonerUIBuy = "summoner_ui_buy";
    static constexpr std::string_view FlurryDoubleRewardUse = "double_reward_use";
    static constexpr std::string_view FlurryAdsEvent = "flurryAdsEvent";
};

}  // namespace kestrova
