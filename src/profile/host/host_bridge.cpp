/*
 * Carries a purchase from the request to the granted goods. Purchase passes an index in IapItem to
 * the host, and the host later answers with the product's text id through onPurcaseSuccess. That
 * callback removes advertisements where the product says so, then grants cash, gold or a pack.
 * Packs are looked up by name in DataManager and handed out item by item.
 */
#include "profile/host/host_bridge.h"

#include "content/data/data_manager.h"
#include "profile/achievement_manager.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

// Gold from single products and from packs both comes through here, so the achievement counts
// either kind.
void AddBoughtGold(int gold) {
    AchievementManager::Instance().AddAchievementDiamond(gold);
    PlayerDataManager::AddConisTwo(gold);
}

}  // namespace

void HostBridge::Describe(Description<HostBridge>& type) {
    // The host finds these methods by their text names, so the strings must stay as the host
    // spells them.
    type.Method("onPurcaseSuccess", &HostBridge::onPurcaseSuccess);
    type.Method("onVideoCompleted", &HostBridge::onVideoCompleted);
    type.Method("onFetchCompleted", &HostBridge::onFetchCompleted);
    type.Method("onVideoStarted", &HostBridge::onVideoStarted);
}

void HostBridge::Purchase(int id) {
    // The id indexes IapItem below, so it is checked before anything is sent; valid ids run from 0
    // to 13.
    if (id < 0 || id >= std::ssize(IapItem)) return Log::Error("There is no product {}", id);
    RequestPurchase(id);
    FlurrySend(FlurryIapEvents, FlurryIapClick, IapItem[id].id);
}

void HostBridge::onPurcaseSuccess(const std::string& productId) {
    FlurrySend(FlurryIapEvents, FlurryIapOK, productId);
    const auto product = std::ranges::find(IapItem, productId, &Product::id);
    if (product == IapItem.end()) return;

    if (product->removesAds) {
        PlayerDataManager::SetAddFree();
        // SetAddFree stops later banners, but one already on screen has to be hidden here.
        DisableFeatureView();
    }
    // One kind of goods is granted per product. Cash is tried first, then gold, and what has
    // neither is treated as a pack.
    if (product->cash > 0) {
        PlayerDataManager::AddCoinsOne(product->cash);
    } else if (product->gold > 0) {
        AddBoughtGold(product->gold);
    } else {
        onPurcasePackageSuccess.Raise(product->pack);
        AddBuyPackage(product->pack);
    }
}

void HostBridge::AddBuyPackage(std::string_view itemName) {
    // Not the offers: one may have run out between the payment and its confirmation.
    for (const PackageData& pack : DataManager::GetAllPackageData()) {
        // A pack without a name of its own is known by its weapon.
        const std::string& name = pack.packageName.empty() ? pack.weaponName : pack.packageName;
        // The empty check matters because any text contains the empty string, so a nameless pack
        // would match every purchase.
        if (!name.empty() && engine::Contains(itemName, name)) return AddBuyPackage(pack);
    }
    Log::Warning("No Package item!!!!");
}

void HostBridge::AddBuyPackage(const PackageData& pack) {
    // Empty or non-positive fields are skipped, so a pack fills in just what it contains.
    if (!pack.weaponName.empty()) PlayerDataManager::GrantGear(pack.weaponName);
    if (pack.drinkCount > 0) PlayerDataManager::AddDrink(pack.drinkCount);
    if (pack.batteryCount > 0) PlayerDataManager::AddBattery(pack.batteryCount);
    if (pack.summonerCount > 0) PlayerDataManager::AddSummoner(pack.summonerCount);
    if (pack.diamondCount > 0) AddBoughtGold(pack.diamondCount);
    if (pack.coinsCount > 0) PlayerDataManager::AddCoinsOne(pack.coinsCount);
    if (pack.autoshootingCount > 0) PlayerDataManager::AddAutoShot(pack.autoshootingCount);
}

}  // namespace kestrova
