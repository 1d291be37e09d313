#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/item_pool.h"
#include "screens/store/gear_stats.h"
#include "screens/store/inspectable_panel.h"

namespace kestrova {

class AssetBase;
struct StorePrice;
struct WeaponData;

/// The weapon store: one class of gear in a list, and the selected item's model, figures and
/// price, with the ways to buy, equip, upgrade or try it.
///
/// It is opened with a list as an `int` (a class of `WeaponData::WeaponType`, or one of the week's
/// sales), optionally followed by the index to select. A resume shows the same list and item.
class UIStoreObject final : public InspectablePanel {
public:
    static void Describe(Description<UIStoreObject>& type);

    void Enter(UIState* state, const Arguments& objects) override;
    void OnFrame() override;

    /// Shows the item at `index` of the list; ignored during a look, and for an index past the end.
    void FinishSelect(int index);

    /// Null while the list is empty.
    const WeaponTableData* SelectedTable() const { return mWeaponTableData; }

    /// The cells' own subscriptions, which end when the store is left.
    engine::Event<int> selectIndex;
    engine::Event<> updateShowState;

    Ref<engine::ui::Grid> uiGridObject;
    Ref<engine::ui::ScrollView> uiScrollView;
    Ref<engine::ui::CenterOnChild> uiCenterOnChild;
    Ref<engine::ui::Panel> clipPanel;

    Ref<engine::ui::Label> weaponNameLabel;
    Ref<engine::ui::Label> weaponDescriptNameLabel;
    Ref<engine::ui::Label> weaponAreaLabel;
    std::vector<Ref<GearStatView>> statViews;

    /// One button, for cash or for gold.
    Ref<SceneObject> WeaponStoreBuyOneObject;
    Ref<engine::ui::Sprite> WeaponStoreBuyOneIconSprite;
    Ref<engine::ui::Label> WeaponStoreOnePriceValueLabel;
    Ref<SceneObject> WeaponStoreBuyOneOffPriceObject;
    Ref<engine::ui::Label> WeaponStoreBuyOneOffPriceValueLabel;

    /// A button for cash beside one for gold.
    Ref<SceneObject> WeaponStoreBuyTwoObject;
    Ref<engine::ui::Label> WeaponStoreBuyOneValueLabel;
    Ref<engine::ui::Label> WeaponStoreBuyTwoValueLabel;
    Ref<SceneObject> WeaponStoreBuyTwoOffPriceObject;
    Ref<engine::ui::Label> WeaponStoreBuyTwoOffPriceValueLabel;

    Ref<SceneObject> WeaponStoreUnlockObject;
    Ref<engine::ui::Label> WeaponStoreUnlockTipsLabel;

    Ref<SceneObject> WeaponStoreEquipObject;
    Ref<engine::ui::Label> WeaponEquipLabel;
    Ref<engine::ui::Button> WeaponEquipButton;

    Ref<SceneObject> WeaponStoreShootButtonObject;
    Ref<SceneObject> WeaponStoreShootButtonTips;
    Ref<SceneObject> WeaponStoreUpgradeButtonObject;

    /// While the selected model is downloaded.
    Ref<SceneObject> WeaponDownloadingObject;
    Ref<engine::ui::Label> WeaponDownloadUIlabel;
    Ref<engine::ui::Sprite> WeaponDownloadTipsSprite;

    /// Round the buy and equip buttons, for the tutorial to lift.
    Ref<SceneObject> BuyWeaponButtonParentObject;
    Ref<SceneObject> EquipButtonParentObject;

private:
    enum class Currency { Cash, Gold };

    void Open(UIState* previous, const Arguments& objects) override;
    void Close() override;
    void ClickControl(std::string_view name) override;
    void OnInspect(bool isInspecting) override;

    // The list and what it shows.
    void InitItem(int classIndex);
    void ShowNothing();
    void UpdateSelectPosition(int index) const;
    void DragFinish();
    SceneObject* CellAt(int index) const;
    void ShowWeapon(const std::string& name);
    void ShowWeaponInfo();
    void UpdateLabelInfo(int type, const WeaponData* data);
    void ShowPrice(const StorePrice& price);
    const WeaponData& Record() const;

    // The buttons, in store_purchase.cpp.
    void ClikBuy(Currency currency);
    void Equiped();
    void ClickShoot();
    static void BuyWeaponClickOK();

    // The model, and its download.
    void LoadWeapon();
    void StartDownload();
    void DownLoadFinish(const AssetBase& assetBase);
    /// What the display says once the player declines to try again.
    void ShowDownloadFailed();
    void UpdateDownLoadProgress() const;

    ItemPool myItemPool;
    std::vector<Ref<SceneObject>> ItemList;
    std::vector<std::string> weaponNameList;
    int currentClassIndex = 0;
    int currentSelectId = 0;

    const WeaponTableData* mWeaponTableData = nullptr;
    std::string currentSelectName;

    /// The download asked for last; null when there is none.
    AssetBase* currentDownloadAssetBase = nullptr;
};

/// Whether the player lacks the medals that an item asks for; then `text` says so.
bool IsLocked(const WeaponData& item, std::string* text = nullptr);

}  // namespace kestrova
