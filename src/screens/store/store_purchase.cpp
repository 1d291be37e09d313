/*
 * Handles the store's buttons for the selected gear and brings its model on screen. A click goes
 * through ClickControl to a handler that checks for itself whether the action is allowed, changes
 * the profile and then refreshes the labels. LoadWeapon either creates the model at once or starts
 * a download, whose end comes back through DownLoadFinish. The selected table and the current
 * download are shared by these paths, and since callbacks can arrive late, they test the selection
 * again before they act.
 */
#include "content/assets/asset_manager.h"
#include "content/data/weapon_table_data.h"
#include "framework/ui/ui_manager.h"
#include "profile/achievement_manager.h"
#include "profile/audio_manager.h"
#include "profile/host/host_bridge.h"
#include "profile/player_data_manager.h"
#include "screens/currency_store.h"
#include "screens/menus/menu_keys.h"
#include "screens/menus/question_dialogs.h"
#include "screens/store/gear_preview.h"
#include "screens/store/gear_shortfall.h"
#include "screens/store/store_prices.h"
#include "screens/store/upgrade_bench.h"
#include "screens/store/weapon_store.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;
using Steps = MainGuideManager;

constexpr double kBytesPerKilobyte = 1024;

void Report(std::string_view name, std::string_view value) {
    HostBridge::FlurrySend(HostBridge::FlurrryWeaponStoreTitle, name, value);
}

}  // namespace

void UIStoreObject::ClickControl(std::string_view name) {
    if (!mWeaponTableData) return;
    const WeaponData& record = Record();
    // A row with both prices yields Cash here, so the first button takes cash and the second gold.
    // With a single price both buttons lead to that one currency.
    const Currency single = record.cost < 0 ? Currency::Gold : Currency::Cash;
    if (name == "weapon_store_buy_one_button_bk") {
        ClikBuy(single);
    } else if (name == "weapon_store_buy_two_button_bk") {
        ClikBuy(record.cost2 > 0 ? Currency::Gold : single);
    } else if (name == "weapon_store_equip_button_bk") {
        Equiped();
    } else if (name == "weapon_store_upgrade_button_bk" && Profile::OwnsGear(currentSelectName)) {
        GoNextState(menu::kUpgrades, {UIWeaponUpgradeObject::kTable, currentSelectName});
    } else if (name == "weapon_store_shoot_button_bk") {
        ClickShoot();
    }
}

// Refuses first, charges second and saves last, so a return before the save leaves the gear
// unowned.
void UIStoreObject::ClikBuy(Currency currency) {
    // Whatever a button that should not be there says, only what is for sale is sold.
    const WeaponData& record = Record();
    const StorePrice price = StorePrice::Of(record);
    const bool isGold = currency == Currency::Gold;
    if (Profile::OwnsGear(currentSelectName) || IsLocked(record) ||
        !(isGold ? price.TakesGold() : price.TakesCash())) {
        return;
    }
    // The gold charged is the marked down price from StorePrice, not the row's cost2. When payment
    // does not go through, only the jump is reported.
    if (!(isGold ? PayGoldOrOpenStore(price.gold) : PayCashOrOpenStore(price.cash))) {
        return HostBridge::FlurrySend(HostBridge::FlurryBuyJumpEvent, isGold ? "gold" : "money",
                                      "buy_weapon");
    }

    Profile::SaveWeaponState(currentSelectName, 1);
    UpdateLabelInfo(0, nullptr);
    updateShowState.Raise();
    // Captures nothing, so it does not depend on the store still being there when the dialog
    // closes. The gear is already saved by then, and only the tutorial waits for this.
    const auto closed = [](const Boxed&) { BuyWeaponClickOK(); };
    UIManager::Instance()->OpenDialog("ShowBuyNewWeapon", closed, {}, {mWeaponTableData});
    AchievementManager::Instance().AddAchievementBuyWeapon(*mWeaponTableData);
    Sounds().PlaySound(AudioManager::UIWeaponPurchase);

    if (isGold) {
        Report("weapon_buy_gold", currentSelectName);
        Report("weapon_buy_sales", record.discountAmount < 1 ? "True" : "False");
    } else {
        Report("weapon_buy_money", currentSelectName);
    }
    Report("weapon_buy_level", std::to_string(Profile::GetPlayerLevel()));
}

void UIStoreObject::BuyWeaponClickOK() {
    if (Tutorial::IsAt<Steps::BuyRifle>()) Tutorial::Start<Steps::EquipRifle>();
}

// Goggles are kept apart from the weapon in use, so equipping one leaves the other as it is.
// Vehicles are turned away before the profile is touched.
void UIStoreObject::Equiped() {
    const GearSlot slot = SlotOf(Record());
    if (!Profile::OwnsGear(currentSelectName) || slot == GearSlot::Vehicle) return;
    if (slot == GearSlot::Goggles) {
        Profile::SetCurrentUseVision(currentSelectName);
    } else {
        Profile::SetCurrentUseWeapon(currentSelectName);
    }
    UpdateLabelInfo(1, nullptr);
    updateShowState.Raise();
    Sounds().PlaySound(AudioManager::UIWeaponEquip);
}

// Does not ask for ownership, so a weapon can be tried before it is bought.
void UIStoreObject::ClickShoot() {
    if (SlotOf(Record()) != GearSlot::Weapon) return;
    Profile::SetTestShootTips(mWeaponTableData->BaseData().tableName);
    GoNextState(menu::kRange, {currentSelectName});
    Report("test_shoot", currentSelectName);
}

// With the model at hand, the gear is shown and its upgrade button follows ownership. Otherwise
// the action buttons are hidden and the old model is removed, so that nothing on screen belongs to
// the previous item while the download runs.
void UIStoreObject::LoadWeapon() {
    const AssetManager& assets = *AssetManager::Instance();
    const std::string& model = Record().weaponName;
    UIShowWeaponModel& preview = *UIShowWeaponModel::Instance();
    if (assets.IsCanLoadAsset(model)) {
        WeaponStoreUpgradeButtonObject->SetActive(Profile::OwnsGear(currentSelectName));
        WeaponDownloadingObject->SetActive(false);
        CreateWeapon(*mWeaponTableData);
        return;
    }

    for (const Ref<SceneObject>& control :
         {WeaponStoreUpgradeButtonObject, WeaponStoreShootButtonObject, WeaponStoreBuyOneObject,
          WeaponStoreBuyTwoObject, WeaponStoreUnlockObject, WeaponStoreEquipObject}) {
        control->SetActive(false);
    }
    preview.DestroyWeapon();
    currentDownloadAssetBase = assets.GetAsset(model);
    // Without an asset to fetch, the download panel stays hidden and nothing is started.
    WeaponDownloadingObject->SetActive(currentDownloadAssetBase != nullptr);
    if (currentDownloadAssetBase) StartDownload();
}

void UIStoreObject::StartDownload() {
    // The download can outlast the store, hence the test of the reference before it is used.
    const auto finish = [store = Ref(this)](AssetBase& asset) {
        if (store) store->DownLoadFinish(asset);
    };
    currentDownloadAssetBase->DownLoad({}, finish, true);
}

void UIStoreObject::DownLoadFinish(const AssetBase& assetBase) {
    // The player may have chosen another item meanwhile, or left.
    if (!mWeaponTableData || assetBase.Name != Record().weaponName || !Object().IsActive()) return;

    // A cancelled download ends silently; other errors offer a retry.
    if (assetBase.ErroCode == DownloadError::Canceled) return;
    if (assetBase.ErroCode != DownloadError::OK) {
        const auto retry = [store = Ref(this)](const Boxed&) {
            if (!store || !store->mWeaponTableData) return;
            // Looks the asset up again for the item selected at the time of the answer, which need
            // not be the one that failed.
            store->currentDownloadAssetBase =
                AssetManager::Instance()->GetAsset(store->Record().weaponName);
            if (store->currentDownloadAssetBase) store->StartDownload();
        };
        const auto giveUp = [store = Ref(this)](const Boxed&) {
            if (store) store->ShowDownloadFailed();
        };
        UIManager::Instance()->OpenDialog("YesOrNoDialog", retry, giveUp,
                                          {YesOrNoDialog::kDownloadFailed});
        return;
    }

    CreateWeapon(*mWeaponTableData);
    // The asset pointer stays set after a success, so hiding the panel is what ends the progress
    // updates.
    WeaponDownloadingObject->SetActive(false);
    ShowWeapon(currentSelectName);
}

// Clearing the pointer makes UpdateDownLoadProgress return early. Otherwise it would write over
// the failure title that is set here, as the panel stays visible.
void UIStoreObject::ShowDownloadFailed() {
    // Choosing the item again tries once more.
    currentDownloadAssetBase = nullptr;
    WeaponDownloadUIlabel->text = YesOrNoDialog::kDownloadFailedTitle;
    WeaponDownloadTipsSprite->fill = 0;
}

void UIStoreObject::UpdateDownLoadProgress() const {
    if (!currentDownloadAssetBase || !WeaponDownloadingObject->IsActive()) return;
    const AssetBase& asset = *currentDownloadAssetBase;
    // With 1536 of 2048 bytes loaded this reads "1.5KB / 2.0KB".
    WeaponDownloadUIlabel->text =
        fmt::format("{:.1f}KB / {:.1f}KB", asset.ProgressSize() / kBytesPerKilobyte,
                    asset.Size / kBytesPerKilobyte);
    WeaponDownloadTipsSprite->fill = asset.Progress();
}

}  // namespace kestrova
