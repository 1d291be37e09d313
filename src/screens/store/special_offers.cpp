/*
 * Builds a card for each pack on offer and lets the player view its weapon or buy it. Opening the
 * panel creates the cards and closing destroys them, so a card lives for one showing. Each card
 * works from its own copy of the pack, redraws its countdown every frame, and listens for the
 * host's purchase confirmations while enabled. Buying splits by price: money packs go to the host
 * and wait for its answer, while gold packs are paid and handed over within the click.
 */
#include "screens/store/special_offers.h"

#include <fmt/format.h>

#include "content/data/data_manager.h"
#include "engine/scene/template.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets/widget_tools.h"
#include "profile/host/host_bridge.h"
#include "profile/player_data_manager.h"
#include "screens/backdrop.h"
#include "screens/currency_store.h"
#include "screens/store/pack_offer.h"

namespace kestrova {
namespace {

constexpr const char* kCardTemplate = "SpecialItem";

/// The dearer packs also remove the advertisements.
constexpr float kAdFreeFromDollars = 4.99f;

void Report(std::string_view name, const PackageData& pack) {
    HostBridge::FlurrySend(HostBridge::FlurryIapEvents, name, pack.packageName);
}

}  // namespace

void UISpecialMenuObject::Describe(Description<UISpecialMenuObject>& type) {
    type.Inherit<AnimatedPanel>()
        .Field("uiGrid", &UISpecialMenuObject::uiGrid)
        .Field("uiScrollView", &UISpecialMenuObject::uiScrollView)
        .Field("uiCenterOnChild", &UISpecialMenuObject::uiCenterOnChild);
}

void UISpecialMenuObject::Open(UIState*, const Arguments&) {
    ShowBackdrop(Backdrop::Blurred);
    InitItem();
}

void UISpecialMenuObject::Close() {
    StopBlurringBackdrop();
    // A reference may already be empty if its card was destroyed elsewhere, hence the check.
    for (SceneObject* card : ItemList) {
        if (card) card->Destroy();
    }
    ItemList.clear();
}

void UISpecialMenuObject::InitItem() {
    ItemList.clear();
    for (const PackageData* pack : DataManager::GetPackageDataList()) {
        SceneObject* card = engine::Instantiate(kCardTemplate);
        auto* item = card ? card->GetComponent<SpecialItemObject>() : nullptr;
        // Every pack uses the same template, so one failure would repeat for the rest and the loop
        // ends. The card is not in ItemList yet, so it has to be destroyed here.
        if (!item) {
            Log::Error("The template \"{}\" is no pack card", kCardTemplate);
            if (card) card->Destroy();
            break;
        }
        card->name = fmt::format("{}{}", kCardTemplate, ItemList.size());
        WidgetTools::AddMyChild(&uiGrid->Object(), card);
        ItemList.emplace_back(card);
        item->InitItems(*pack);
    }
    // The rows of cards are placed before the scroll position is reset and the list centred, as
    // both depend on where the cards lie.
    uiGrid->Reposition();
    uiScrollView->ResetPosition();
    if (uiCenterOnChild) uiCenterOnChild->Recenter();
}

void SpecialItemObject::Describe(Description<SpecialItemObject>& type) {
    using Card = SpecialItemObject;
    type.Field("showTexture", &Card::showTexture)
        .Field("packagTitleLabel", &Card::packagTitleLabel)
        .Field("contentsLabel", &Card::contentsLabel)
        .Field("adFreeFlag", &Card::adFreeFlag)
        .Field("TimeLimitLabel", &Card::TimeLimitLabel)
        .Field("priceObejct1", &Card::priceObejct1)
        .Field("priceLabel", &Card::priceLabel)
        .Field("orginalPriceLabel", &Card::orginalPriceLabel)
        .Field("priceObejct2", &Card::priceObejct2)
        .Field("priceLabel1", &Card::priceLabel1)
        .Field("orginalPriceLabel1", &Card::orginalPriceLabel1)
        .Field("ClickButton", &Card::ClickButton)
        .Field("viewButton", &Card::viewButton)
        .Method("ClickView", &Card::ClickView)
        .Method("ClickBuy", &Card::ClickBuy);
}

void SpecialItemObject::InitItems(const PackageData& packageData) {
    // The name refers to the card's own copy and not to the argument, and the click handlers later
    // read that same copy.
    const PackageData& pack = currentPackageData = packageData;
    PackOffer::ShowPicture(*showTexture, pack);
    packagTitleLabel->text = pack.packageName;
    if (contentsLabel) contentsLabel->text = PackOffer::Contents(pack);
    adFreeFlag->SetActive(pack.dollarCost >= kAdFreeFromDollars);
    if (viewButton) viewButton->SetActive(!pack.weaponName.empty());

    // A dollar price above zero makes it a money pack, whatever its gold price; ClickBuy tests the
    // same condition, so the price shown is the one charged.
    const bool isForMoney = pack.dollarCost > 0;
    priceObejct1->SetActive(isForMoney);
    priceObejct2->SetActive(!isForMoney);
    if (isForMoney) {
        priceLabel->text = PackOffer::Dollars(pack.dollarCost);
        orginalPriceLabel->text = PackOffer::Dollars(pack.originalP);
    } else {
        priceLabel1->text = std::to_string(pack.diamondCost);
        orginalPriceLabel1->text = fmt::format("{}", pack.originalP);
    }

    // The end is fixed once here, and OnFrame only subtracts the current time from it. A pack
    // without a limit has its label disabled, since ShowTimeLeft would leave the old text in it.
    finishTime = PackOffer::EndOf(pack);
    TimeLimitLabel->SetEnabled(finishTime.has_value());
    PackOffer::ShowTimeLeft(*TimeLimitLabel, finishTime);
    ClickButton->SetEnabled(true);
}

// Paired with OnDisable, so that a disabled card no longer gets the host's calls.
void SpecialItemObject::OnEnable() {
    HostBridge::onPurcasePackageSuccess.Add(this, &SpecialItemObject::OnPuscaseSuccess);
}

void SpecialItemObject::OnDisable() {
    HostBridge::onPurcasePackageSuccess.Remove(this, &SpecialItemObject::OnPuscaseSuccess);
}

void SpecialItemObject::OnFrame() {
    PackOffer::ShowTimeLeft(*TimeLimitLabel, finishTime);
}

bool SpecialItemObject::IsStill() {
    // A card that slides in or out with its list is on its way, and its buttons with it.
    return !UIManager::Instance()->IsInTransition();
}

// Every enabled card hears of every purchase, so the name picks out the one concerned. Its button
// is then disabled against buying the pack again.
void SpecialItemObject::OnPuscaseSuccess(std::string_view item) {
    if (item == currentPackageData.packageName && currentPackageData.dollarCost > -1) {
        ClickButton->SetEnabled(false);
    }
}

void SpecialItemObject::ClickView() {
    if (!IsStill()) return;
    PackOffer::ShowWeapon(currentPackageData);
}

// The order of the cases matters: dollars first, then a negative gold price as no price at all,
// then the payment. A pack with dollarCost 0 and diamondCost 50 reaches the payment of 50 gold.
// Only a money request or a paid gold pack gets to the final report; the other two cases return
// before it.
void SpecialItemObject::ClickBuy() {
    if (!IsStill()) return;
    const PackageData& pack = currentPackageData;
    if (pack.dollarCost > 0) {
        PackOffer::BuyForMoney(pack);
    } else if (pack.diamondCost < 0) {
        return Log::Error("The pack \"{}\" has no price", pack.packageName);
    } else if (!PayGoldOrOpenStore(pack.diamondCost)) {
        return HostBridge::FlurrySend(HostBridge::FlurryBuyJumpEvent, "gold", "buy_package");
    } else {
        BuyForGold();
    }
    Report(HostBridge::FlurrySpecialOfferClick, pack);
}

// Must follow a successful payment, as nothing here checks or takes the gold. The dialog is given
// the address of the card's own copy of the pack, not of a local.
void SpecialItemObject::BuyForGold() {
    const PackageData& pack = currentPackageData;
    UIManager::Instance()->OpenDialog("BuyItemObject", {}, {}, {&pack});
    HostBridge::AddBuyPackage(pack);
    Report(HostBridge::FlurrySpecialOfferPropPakageOk, pack);

    // The gear is owned now, so the pack would give nothing more of it.
    if (!pack.weaponName.empty()) ClickButton->SetEnabled(false);
}

}  // namespace kestrova
