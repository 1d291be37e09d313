/*
 * Sells four items straight from their buttons, each described by one entry of a constant table. A
 * click is matched to its entry by button name, the price is taken in cash or gold, and only then
 * is the item added and the shelf redrawn. Both outcomes are reported to the analytics, as a sale
 * or as a missed one. A new item needs a table entry here and its labels in UpdateProp.
 */
#include "screens/store/quick_buy.h"

#include <algorithm>
#include <array>

#include "profile/consumables.h"
#include "profile/host/host_bridge.h"
#include "profile/wallet.h"
#include "screens/currency_store.h"

namespace kestrova {
namespace {

// One row of the sales table: how a button's item is priced, paid for and handed over.
struct Item {
    std::string_view button;
    int price;
    bool isForGold;
    // Called with 1 after payment. Double cash is a state and not a stock, so its entry ignores
    // the count.
    void (*add)(int count);

    /// What the analytics call a sale, and a visit to the currency store for want of the price.
    std::string_view sold;
    std::string_view missed;
};

constexpr std::array<Item, 4> kItems{{
    {"item1_buy_button", Wallet::drinkPrice, false, Consumables::AddDrink,
     HostBridge::FlurryDrinkUIBuy, "ui_drink"},
    {"item2_buy_button", Wallet::batteryPrice, false, Consumables::AddBattery,
     HostBridge::FlurryBatteryUIBuy, "ui_battery"},
    {"item3_buy_button", Wallet::autoShotPrice, true, Consumables::AddAutoShot,
     HostBridge::FlurryAutoShotingUIBuy, "ui_autoshot"},
    {"item4_buy_button", Wallet::doubelCashPrice, true,
     [](int) { Wallet::SetDoubleCashState(true); }, HostBridge::FlurryDoubleRewardUse,
     "ui_double_reward"},
}};

}  // namespace

void QuickBuyShelf::Describe(Description<QuickBuyShelf>& type) {
    type.Field("PropOneNumLabel", &QuickBuyShelf::PropOneNumLabel)
        .Field("PropOneValueLabel", &QuickBuyShelf::PropOneValueLabel)
        .Field("PropTwoNumLabel", &QuickBuyShelf::PropTwoNumLabel)
        .Field("PropTwoValueLabel", &QuickBuyShelf::PropTwoValueLabel)
        .Field("PropThirdNumLabel", &QuickBuyShelf::PropThirdNumLabel)
        .Field("PropThirdValueLabel", &QuickBuyShelf::PropThirdValueLabel)
        .Field("BuyDoubleCashButton", &QuickBuyShelf::BuyDoubleCashButton)
        .Field("BuyDoubelCashBkSprite", &QuickBuyShelf::BuyDoubelCashBkSprite)
        .Field("BUyDoubelCashValueLabel", &QuickBuyShelf::BUyDoubelCashValueLabel)
        .Field("BuyDoubelCashTipsLabel", &QuickBuyShelf::BuyDoubelCashTipsLabel);
}

// Reads everything anew from the wallet and the consumables, so it has to run after any change to
// them for the shelf to be right.
void QuickBuyShelf::UpdateProp() const {
    PropOneNumLabel->text = fmt::format("x{}", Consumables::GetCurrentDrink());
    PropTwoNumLabel->text = fmt::format("x{}", Consumables::GetCurrentBattery());
    PropThirdNumLabel->text = fmt::format("x{}", Consumables::GetCurrentAutoShot());
    PropOneValueLabel->text = std::to_string(Wallet::drinkPrice);
    PropTwoValueLabel->text = std::to_string(Wallet::batteryPrice);
    PropThirdValueLabel->text = std::to_string(Wallet::autoShotPrice);
    BUyDoubelCashValueLabel->text = std::to_string(Wallet::doubelCashPrice);

    const bool isDoubled = Wallet::GetDoubelCashState();
    BuyDoubelCashTipsLabel->SetEnabled(isDoubled);
    BuyDoubelCashBkSprite->sprite = isDoubled ? "UI_items_doublecash_used" : "UI_items_doublecash";
    // Click takes payment without looking at the double cash state, so this disabled button is
    // what keeps a second purchase away.
    BuyDoubleCashButton->SetEnabled(!isDoubled);
}

// For "item3_buy_button" the price is autoShotPrice in gold. Once paid, one auto shot is added and
// the stock label goes up by one; otherwise the report carries "gold" and "ui_autoshot". A name
// that is not in the table does nothing.
void QuickBuyShelf::Click(std::string_view name, std::string_view mission) const {
    const auto item = std::ranges::find(kItems, name, &Item::button);
    if (item == kItems.end()) return;

    // The payment comes first, and its result decides everything after it: nothing is added unless
    // it returns true.
    if (item->isForGold ? PayGoldOrOpenStore(item->price) : PayCashOrOpenStore(item->price)) {
        item->add(1);
        UpdateProp();
        HostBridge::FlurrySend(HostBridge::FlurryPropEvent, item->sold, mission);
    } else {
        HostBridge::FlurrySend(HostBridge::FlurryBuyJumpEvent, item->isForGold ? "gold" : "money",
                               item->missed);
    }
}

}  // namespace kestrova
