/*
 * Sells one item in the middle of a hunt and puts it to use right away. The item's number picks an
 * offer, which supplies the texts, the price, the way to pay and the hunting screen's method to
 * call. If the money is short, the player goes to the store of that currency; otherwise the stock
 * grows, the use is scheduled and the screen goes back. Opening hides the weapon, and Exit
 * restores it only on the way to the hunting screen.
 */
#include "screens/hunt/quick_buy_screen.h"

#include "framework/ui/ui_object_manager.h"
#include "hunter/player.h"
#include "profile/host/host_bridge.h"
#include "profile/player_data_manager.h"
#include "screens/hunt/hud.h"

namespace kestrova {
namespace {

constexpr float kUseDelay = 0.1f;

struct Currency {
    const char* sprite;
    // Takes the price and returns a negative number when the payment fails. ClickBuy hands that
    // number to the store without its sign, so -150 arrives as 150.
    int (*pay)(int);
    const char* store;
    const char* analyticsName;
};

constexpr Currency kCash{"UI_Mainmenu_cash", Wallet::UseCoinsOne, hunt::kCashStore, "money"};
constexpr Currency kGold{"UI_Mainmenu_Goldcoin", Wallet::UseCoinsTwo, hunt::kGoldStore, "gold"};

struct Offer {
    const char* title;
    const char* icon;
    const char* noneLeft;
    const char* description;
    Currency currency;
    int price;
    void (*add)(int);
    // The same handler that the item's button calls, so its checks apply and it takes the item
    // from the stock.
    void (GameInObject::*use)();

    /// What analytics call a purchase, and a trip to the store for want of money.
    std::string_view boughtEvent;
    std::string_view shortEvent;
};

/// In the order of `GameInObject::Item`.
constexpr std::array<Offer, 3> kOffers{{
    {.title = "Stun Grenade",
     .icon = "UI_icon_sleep",
     .noneLeft = "You don't have any Stun Grenades left.",
     .description = "Stun Grenade is designed to make a loud noise to make animals dizzy.",
     .currency = kCash,
     .price = Wallet::drinkPrice,
     .add = Consumables::AddDrink,
     .use = &GameInObject::ClickUseDrink,
     .boughtEvent = HostBridge::FlurryDrinkGameInBuy,
     .shortEvent = "game_in_drink"},
    {.title = "Efficient Coolant",
     .icon = "UI_icon_coolant",
     .noneLeft = "You don't have any Efficient Coolant left.",
     .description = "Efficient Coolant can instantly cool your overheated TVG and make Thermal "
                    "Vision available immediately.",
     .currency = kCash,
     .price = Wallet::batteryPrice,
     .add = Consumables::AddBattery,
     .use = &GameInObject::ClickUseBattery,
     .boughtEvent = HostBridge::FlurryBatteryGameInBuy,
     .shortEvent = "game_in_battery"},
    {.title = "Aim&Shoot",
     .icon = "UI_icon_zidong",
     .noneLeft = "You don't have any Aim&Shoot left.",
     .description = "Automaticly lock the target, then shoot.",
     .currency = kGold,
     .price = Wallet::autoShotPrice,
     .add = Consumables::AddAutoShot,
     .use = &GameInObject::ClickUseAutoShot,
     .boughtEvent = HostBridge::FlurryAutoShotingGameInBuy,
     .shortEvent = "game_in_autoshot"},
}};

// Items 0 to 2 have an offer; -1 or 3 gives null, which callers must test. The signed size keeps
// the comparison with a negative item correct.
const Offer* FindOffer(int item) {
    return item >= 0 && item < std::ssize(kOffers) ? &kOffers[item] : nullptr;
}

}  // namespace

void UIGameInBuyObject::Describe(Description<UIGameInBuyObject>& type) {
    type.Field("iconSprite", &UIGameInBuyObject::iconSprite)
        .Field("moneyIconSprite", &UIGameInBuyObject::moneyIconSprite)
        .Field("titleLabel", &UIGameInBuyObject::titleLabel)
        .Field("priceLabel", &UIGameInBuyObject::priceLabel)
        .Field("showInfoLable", &UIGameInBuyObject::showInfoLable)
        .Field("showInfoDetailInfoLabel", &UIGameInBuyObject::showInfoDetailInfoLabel);
}

void UIGameInBuyObject::Open(UIState*, const Arguments& objects) {
    // Opened without an argument, the screen keeps the item it showed last.
    currentTyp = objects.Get<int>(0, currentTyp);
    InitShow();
    hunt::FreezeHunt();
    if (Player* hunter = hunt::Hunter()) hunter->SetWeaponVisual(false);
    FadeScreen(true);
}

void UIGameInBuyObject::Exit(UIState* state, const Arguments& objects) {
    ScreenPanel::Exit(state, objects);
    const Weapon* weapon = hunt::Firearm();
    // On the way to a store the weapon stays hidden, as the hunt has not resumed. A weapon can
    // only come from an existing hunter, so the hunter needs no test of its own below.
    if (!hunt::IsHud(state) || !weapon) return;

    // A raised scope's overlay stands in for the weapon.
    if (!weapon->HasScope() || !weapon->IsScopeEnable) hunt::Hunter()->SetWeaponVisual(true);
    // The reticle is for aiming without the scope: alpha is 0 while the scope is up and 1
    // otherwise.
    hunt::Hunter()->SetWeaponSightReticleAlpha(weapon->IsScopeEnable ? 0 : 1);
}

void UIGameInBuyObject::InitShow() const {
    const Offer* offer = FindOffer(currentTyp);
    if (!offer) return;
    titleLabel->text = offer->title;
    iconSprite->sprite = offer->icon;
    showInfoLable->text = offer->noneLeft;
    showInfoDetailInfoLabel->text = offer->description;
    moneyIconSprite->sprite = offer->currency.sprite;
    priceLabel->text = std::to_string(offer->price);
}

void UIGameInBuyObject::Click(std::string_view name) {
    if (name == "ButtonTwo_buy_use") return ClickBuy();
    if (name == "ButtonOne") return GoNextState(hunt::kHud);
}

void UIGameInBuyObject::ClickBuy() {
    const Offer* offer = FindOffer(currentTyp);
    if (!offer) return BackState();

    if (const int outcome = offer->currency.pay(offer->price); outcome < 0) {
        // Nothing has been added to the stock at this point, so after a visit to the store the
        // player still has to buy the item.
        GoNextState(offer->currency.store, {-outcome});
        return HostBridge::FlurrySend(HostBridge::FlurryBuyJumpEvent, offer->currency.analyticsName,
                                      offer->shortEvent);
    }

    // Must precede the use, which spends from the stock. If the handler refuses, for instance
    // because Aim&Shoot finds no target, the bought item stays in the stock.
    offer->add(1);
    // Runs after the delay, when BackState below has already left this screen. The hunting screen
    // is therefore looked up at that moment and may be gone, while the offer lies in a constant
    // table and outlives the wait.
    const auto use = [offer] {
        auto* hud = UIOjectManager::Instance()->FindComponent<GameInObject>(hunt::kHud);
        if (hud) (hud->*offer->use)();
    };
    UIEventHandler::Instance()->DelayHandle(use, kUseDelay);
    hunt::Report(HostBridge::FlurryPropEvent, offer->boughtEvent);
    BackState();
}

}  // namespace kestrova
