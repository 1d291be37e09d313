/*
 * Fills a store panel with its packs' amounts, passes a tap on a pack to the host as a purchase,
 * and provides the payment helpers that open a store on a shortfall. The currency fixed at
 * construction selects the products, the amounts, the video's type and the button names.
 */
#include "screens/currency_store.h"

#include "engine/input/input.h"
#include "framework/core/scene_names.h"
#include "framework/ui/ui_manager.h"
#include "profile/host/host_bridge.h"
#include "profile/host/video_ads_control.h"
#include "profile/wallet.h"
#include "screens/backdrop.h"

namespace kestrova {
namespace {

constexpr int kPackCount = 6;

std::string WithThousands(int amount) {
    if (amount < 1000) return std::to_string(amount);
    // Recursion groups the leading digits: 1234567 gives "1,234" and then ",567". The padding
    // keeps inner zeros, so 12005 reads "12,005".
    return fmt::format("{},{:03}", WithThousands(amount / 1000), amount % 1000);
}

bool PayOrOpen(int (*pay)(int), int price, std::string_view store) {
    // The wallet answers a negative price with that same price, which would look like a shortfall
    // below and open the store.
    if (price < 0) return false;
    const int result = pay(price);
    // The store receives the missing amount as a positive number: a result of -250 is passed as
    // 250.
    if (result < 0) UIManager::Instance()->GoNext(store, {-result});
    return result >= 0;
}

}  // namespace

void CurrencyStore::Describe(Description<CurrencyStore>& type) {
    type.Inherit<AnimatedPanel>()
        .Field("amountLabels", &CurrencyStore::amountLabels)
        .Field("videoAdsMoneyControl", &CurrencyStore::videoAdsMoneyControl);
}

int CurrencyStore::ProductOf(int pack) const {
    return (isGold_ ? kFirstGoldProduct : kFirstCashProduct) + pack;
}

void CurrencyStore::Open(UIState*, const Arguments&) {
    ShowBackdrop(Backdrop::Blurred);
    HostBridge::DisableFeatureView();

    // A panel with fewer labels than packs fills just the labels it has.
    for (int pack = 0; pack < kPackCount && pack < std::ssize(amountLabels); ++pack) {
        const Product& product = IapItem[ProductOf(pack)];
        amountLabels[pack]->text = WithThousands(isGold_ ? product.gold : product.cash);
    }
    if (videoAdsMoneyControl) {
        videoAdsMoneyControl->SetCurrentType(isGold_ ? VideoAdsMoneyControl::kGoldStore
                                                     : VideoAdsMoneyControl::kCashStore);
    }
}

void CurrencyStore::Close() {
    StopBlurringBackdrop();
}

void CurrencyStore::Click(std::string_view name) {
    for (int pack = 0; pack < kPackCount; ++pack) {
        // Button names count from 1 and packs from 0, so "gold_button_item1" buys pack 0.
        if (name == fmt::format("{}_button_item{}", isGold_ ? "gold" : "money", pack + 1)) {
            HostBridge::Purchase(ProductOf(pack));
        }
    }
}

void CurrencyStore::OnFrame() {
    if (engine::Input::Get().WentDown(engine::Key::Back) && !IsMenuScene()) BackState();
}

bool PayCashOrOpenStore(int price) {
    return PayOrOpen(Wallet::UseCoinsOne, price, "UIMoneyMenu");
}

bool PayGoldOrOpenStore(int price) {
    return PayOrOpen(Wallet::UseCoinsTwo, price, "UIGoldMenu");
}

}  // namespace kestrova
