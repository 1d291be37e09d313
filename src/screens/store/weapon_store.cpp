/*
 * Runs the store's list and the panel beside it. `Enter` notes the list and the index to select,
 * `Open` builds a cell for each listed item through `InitItem`, and `FinishSelect` then makes one
 * item current, whether asked for directly or by a drag that comes to rest. Selecting sets the
 * table first, since the labels, price and buttons are all drawn from it, and raises `selectIndex`
 * last. What the panel offers depends on the item: a lock notice, a price, or an equip button if
 * it is owned. `Close` hands the cells back and drops their subscriptions.
 */
#include "screens/store/weapon_store.h"

#include <algorithm>

#include "content/data/data_manager.h"
#include "engine/ui/layout.h"
#include "framework/ui/widgets/widget_tools.h"
#include "profile/host/host_bridge.h"
#include "profile/player_data_manager.h"
#include "screens/store/gear_preview.h"
#include "screens/store/gear_shortfall.h"
#include "screens/store/store_item.h"
#include "screens/store/store_prices.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;
using Type = WeaponData::WeaponType;

constexpr std::string_view kCellTemplate = "WeaponStoreItem";
constexpr std::string_view kGoldIcon = "UI_Mainmenu_Goldcoin";
constexpr std::string_view kCashIcon = "UI_Mainmenu_cash";

/// Which of its badges an owned item shows.
constexpr int kOwned = 0;
// `UpdateLabelInfo` takes the same two numbers to choose the equip button's text and whether it
// can be pressed.
constexpr int kInUse = 1;

/// Empty for a number that names no list.
const std::vector<std::string>& NamesOf(int list) {
    // Static, because the function returns a reference, which must outlive the call.
    static const std::vector<std::string> kNone;
    // The range is checked before the cast, since the number comes from the arguments that opened
    // the screen.
    if (list < 0 || list > static_cast<int>(Type::DisCount3)) return kNone;
    return DataManager::GetWeaponNameList(static_cast<Type>(list));
}

void Show(const Ref<SceneObject>& object, bool isShown) {
    object->SetActive(isShown);
}

}  // namespace

// An item without a region is never locked. Otherwise the medals held in that region decide: with
// an `unlockMedal` of 12, a player with 11 is locked out and one with 12 is not. `text` is written
// only when the item is locked, and is left as it was otherwise.
bool IsLocked(const WeaponData& item, std::string* text) {
    if (item.unlockRegion.empty() ||
        Profile::GetHaveStarCount(item.unlockRegion) >= item.unlockMedal) {
        return false;
    }
    if (text)
        *text = fmt::format("Gain {} :) in {} to unlock", item.unlockMedal, item.unlockRegion);
    return true;
}

void UIStoreObject::Describe(Description<UIStoreObject>& type) {
    using Self = UIStoreObject;
    type.Inherit<InspectablePanel>()
        .Field("uiGridObject", &Self::uiGridObject)
        .Field("uiScrollView", &Self::uiScrollView)
        .Field("uiCenterOnChild", &Self::uiCenterOnChild)
        .Field("clipPanel", &Self::clipPanel)
        .Field("weaponNameLabel", &Self::weaponNameLabel)
        .Field("weaponDescriptNameLabel", &Self::weaponDescriptNameLabel)
        .Field("weaponAreaLabel", &Self::weaponAreaLabel)
        .Field("statViews", &Self::statViews)
        .Field("WeaponStoreBuyOneObject", &Self::WeaponStoreBuyOneObject)
        .Field("WeaponStoreBuyOneIconSprite", &Self::WeaponStoreBuyOneIconSprite)
        .Field("WeaponStoreOnePriceValueLabel", &Self::WeaponStoreOnePriceValueLabel)
        .Field("WeaponStoreBuyOneOffPriceObject", &Self::WeaponStoreBuyOneOffPriceObject)
        .Field("WeaponStoreBuyOneOffPriceValueLabel", &Self::WeaponStoreBuyOneOffPriceValueLabel)
        .Field("WeaponStoreBuyTwoObject", &Self::WeaponStoreBuyTwoObject)
        .Field("WeaponStoreBuyOneValueLabel", &Self::WeaponStoreBuyOneValueLabel)
        .Field("WeaponStoreBuyTwoValueLabel", &Self::WeaponStoreBuyTwoValueLabel)
        .Field("WeaponStoreBuyTwoOffPriceObject", &Self::WeaponStoreBuyTwoOffPriceObject)
        .Field("WeaponStoreBuyTwoOffPriceValueLabel", &Self::WeaponStoreBuyTwoOffPriceValueLabel)
        .Field("WeaponStoreUnlockObject", &Self::WeaponStoreUnlockObject)
        .Field("WeaponStoreUnlockTipsLabel", &Self::WeaponStoreUnlockTipsLabel)
        .Field("WeaponStoreEquipObject", &Self::WeaponStoreEquipObject)
        .Field("WeaponEquipLabel", &Self::WeaponEquipLabel)
        .Field("WeaponEquipButton", &Self::WeaponEquipButton)
        .Field("WeaponStoreShootButtonObject", &Self::WeaponStoreShootButtonObject)
        .Field("WeaponStoreShootButtonTips", &Self::WeaponStoreShootButtonTips)
        .Field("WeaponStoreUpgradeButtonObject", &Self::WeaponStoreUpgradeButtonObject)
        .Field("WeaponDownloadingObject", &Self::WeaponDownloadingObject)
        .Field("WeaponDownloadUIlabel", &Self::WeaponDownloadUIlabel)
        .Field("WeaponDownloadTipsSprite", &Self::WeaponDownloadTipsSprite)
        .Field("BuyWeaponButtonParentObject", &Self::BuyWeaponButtonParentObject)
        .Field("EquipButtonParentObject", &Self::EquipButtonParentObject);
}

void UIStoreObject::Enter(UIState* state, const Arguments& objects) {
    // Both are stored before the base class runs, because `Open` works from these members and not
    // from its own arguments.
    currentClassIndex = objects.Get(0, 0);
    currentSelectId = objects.Get(1, 0);
    InspectablePanel::Enter(state, objects);
    HostBridge::FlurrySend(HostBridge::FlurrryWeaponStoreTitle, HostBridge::FlurryWeaponStoreEnter,
                           "all");
}

void UIStoreObject::Open(UIState* previous, const Arguments& objects) {
    InspectablePanel::Open(previous, objects);
    InitItem(currentClassIndex);
    HostBridge::DisableFeatureView();
}

void UIStoreObject::Close() {
    InspectablePanel::Close();
    myItemPool.RecyleItem(ItemList);
    ItemList.clear();
    // The cells go back to the pool, so their handlers must go too, or a later visit would still
    // call them.
    selectIndex.Clear();
    updateShowState.Clear();
}

// During a look the list can't scroll and the cells' particles are stopped; both return when it
// ends.
void UIStoreObject::OnInspect(bool isInspecting) {
    uiScrollView->SetEnabled(!isInspecting);
    for (const Ref<SceneObject>& cell : ItemList) {
        if (auto* item = cell ? cell->GetComponent<WeaponStoreItem>() : nullptr) {
            item->SetPlayParticleSystem(!isInspecting);
        }
    }
}

// Rebuilds the list from nothing, so the old cells are recycled before new ones are taken. It ends
// by selecting an item and scrolling to it, or by blanking the panel when the list is empty.
void UIStoreObject::InitItem(int classIndex) {
    weaponNameList = NamesOf(classIndex);
    myItemPool.RecyleItem(ItemList);
    ItemList.clear();
    myItemPool.SetActive(false);

    for (int index = 0; index < std::ssize(weaponNameList); ++index) {
        const WeaponTableData* table = DataManager::GetWeaponTableData(weaponNameList[index]);
        if (!table) {
            Log::Error("The store lists \"{}\", which has no table", weaponNameList[index]);
            // The skipped name keeps its place in `weaponNameList`, so `ItemList` can be shorter.
            // If the second of three names has no table, the two cells carry the indices 0 and 2.
            // Use `CellAt` to get from an index to a cell, not a position in `ItemList`.
            continue;
        }
        SceneObject* cell =
            WidgetTools::AddMyChild(&uiGridObject->Object(), myItemPool.GetItem(kCellTemplate));
        auto* item = cell ? cell->GetComponent<WeaponStoreItem>() : nullptr;
        if (!item) break;
        cell->name = fmt::format("{}{}", kCellTemplate, index);
        ItemList.emplace_back(cell);
        item->InitWeaponItem(index, *table, *this);
    }

    // The grid is laid out and the view reset before anything is selected, since
    // `UpdateSelectPosition` scrolls by where the cells stand.
    uiGridObject->Reposition();
    engine::ui::ArrangeNow(uiScrollView->Object());
    uiScrollView->ResetPosition();
    uiCenterOnChild->onFinished = [this] { DragFinish(); };

    // A list that has shrunk, or an index that was never in it, leaves the selection at an end.
    if (weaponNameList.empty()) return ShowNothing();
    currentSelectId = std::clamp(currentSelectId, 0, static_cast<int>(weaponNameList.size()) - 1);
    FinishSelect(currentSelectId);
    UpdateSelectPosition(currentSelectId);
    if (!Profile::GetTestShootTips(currentSelectName)) WeaponStoreShootButtonTips->SetActive(false);
}

void UIStoreObject::ShowNothing() {
    // `Record` must not be called from here on, until another item is selected.
    mWeaponTableData = nullptr;
    currentSelectName.clear();
    weaponNameLabel->text.clear();
    weaponDescriptNameLabel->text.clear();
    weaponAreaLabel->text.clear();
    for (const Ref<GearStatView>& view : statViews) view->Hide();
    for (const Ref<SceneObject>& group :
         {WeaponStoreBuyOneObject, WeaponStoreBuyTwoObject, WeaponStoreUnlockObject,
          WeaponStoreEquipObject, WeaponStoreShootButtonObject, WeaponStoreUpgradeButtonObject,
          WeaponDownloadingObject}) {
        Show(group, false);
    }
    UIShowWeaponModel::Instance()->DestroyWeapon();
}

// An ignored call changes nothing: the old selection, its labels and its model stay, and
// `selectIndex` is not raised.
void UIStoreObject::FinishSelect(int index) {
    if (IsInspecting() || index < 0 || index >= std::ssize(weaponNameList)) return;
    const WeaponTableData* table = DataManager::GetWeaponTableData(weaponNameList[index]);
    if (!table) return;

    currentSelectId = index;
    // Set before `ShowWeapon`, which reads the item through `Record`.
    mWeaponTableData = table;
    ShowWeapon(weaponNameList[index]);
    LoadWeapon();
    // Raised last, so that a subscriber finds the new item already in `SelectedTable`.
    selectIndex.Raise(index);
}

// Searches by the index each cell was given, and returns null for a name that got no cell.
SceneObject* UIStoreObject::CellAt(int index) const {
    for (const Ref<SceneObject>& cell : ItemList) {
        const auto* item = cell ? cell->GetComponent<WeaponStoreItem>() : nullptr;
        if (item && item->currentIndex == index) return cell.Get();
    }
    return nullptr;
}

void UIStoreObject::UpdateSelectPosition(int index) const {
    WidgetTools::ScrollIntoView(*uiScrollView, *clipPanel, CellAt(index), ItemList);
}

void UIStoreObject::DragFinish() {
    const SceneObject* nearest =
        WidgetTools::NearestInView(*clipPanel, CellAt(currentSelectId), ItemList);
    // The component needs no check, because `InitItem` adds only cells that have it.
    if (nearest) FinishSelect(nearest->GetComponent<WeaponStoreItem>()->currentIndex);
}

// Needs a selected item, as the table is not checked for null.
const WeaponData& UIStoreObject::Record() const {
    return mWeaponTableData->CurrentData();
}

void UIStoreObject::ShowWeapon(const std::string& name) {
    currentSelectName = name;
    ShowWeaponInfo();
    // Passing the record asks for a lock notice or a price; passing null below asks for the owned
    // item's buttons.
    if (!Profile::OwnsGear(name)) return UpdateLabelInfo(kOwned, &Record());
    Show(WeaponStoreEquipObject, true);
    UpdateLabelInfo(IsGearInUse(Record()) ? kInUse : kOwned, nullptr);
}

void UIStoreObject::ShowWeaponInfo() {
    const WeaponData& gear = Record();
    weaponNameLabel->text = gear.weaponDisplayName;
    weaponDescriptNameLabel->text = gear.description;
    // Descriptions hold '#' where a comma is meant, so "light#quick" is shown as "light,quick".
    std::ranges::replace(weaponDescriptNameLabel->text, '#', ',');
    weaponAreaLabel->text = gear.rankRegion;

    // Stats fill the views in order. Five views and three stats leave two views to hide, and stats
    // beyond the last view are dropped.
    auto view = statViews.begin();
    for (const GearStat& stat : StatsOf(gear)) {
        if (view == statViews.end()) break;
        // The store has always written reload times with a capital.
        const std::string_view unit = stat.form == GearStat::Form::Reload ? "S" : stat.unit;
        (*view++)->Show(stat, stat.Text(gear) + std::string(unit));
    }
    for (; view != statViews.end(); ++view) (*view)->Hide();

    const bool isWeapon = SlotOf(gear) == GearSlot::Weapon;
    Show(WeaponStoreShootButtonObject, isWeapon);
    if (isWeapon && !Profile::GetTestShootTips(gear.tableName)) {
        WeaponStoreShootButtonTips->SetActive(false);
    }
}

// `type` counts only when `data` is null. With a record, the lock is tried first and the price is
// shown only if there is none.
void UIStoreObject::UpdateLabelInfo(int type, const WeaponData* data) {
    if (data) {
        std::string lock;
        const bool isLocked = IsLocked(*data, &lock);
        Show(WeaponStoreUnlockObject, isLocked);
        if (isLocked) {
            WeaponStoreUnlockTipsLabel->text = lock;
            for (const auto& group :
                 {WeaponStoreBuyOneObject, WeaponStoreBuyTwoObject, WeaponStoreEquipObject}) {
                Show(group, false);
            }
        } else {
            ShowPrice(StorePrice::Of(*data));
        }
    } else if (type == kOwned || type == kInUse) {
        for (const auto& group :
             {WeaponStoreBuyOneObject, WeaponStoreBuyTwoObject, WeaponStoreUnlockObject}) {
            Show(group, false);
        }
        Show(WeaponStoreUpgradeButtonObject, true);
        Show(WeaponStoreEquipObject, true);
        WeaponEquipLabel->text = type == kInUse ? "Equipped" : "Equipp";
        // The equip button can be pressed only for an owned item that is not yet in use.
        WeaponEquipButton->SetEnabled(type == kOwned);
    }

    // Vehicles are chosen by the mission, never in the store.
    if (mWeaponTableData && SlotOf(mWeaponTableData->BaseData()) == GearSlot::Vehicle) {
        Show(WeaponStoreEquipObject, false);
    }
}

// Turns on at most one of the two buying groups, then fills its labels. If the offer is `None`,
// both stay off and the item is logged.
void UIStoreObject::ShowPrice(const StorePrice& price) {
    using Offer = StorePrice::Offer;
    Show(WeaponStoreEquipObject, false);
    Show(WeaponStoreBuyOneObject, price.offer == Offer::Cash || price.offer == Offer::Gold);
    Show(WeaponStoreBuyTwoObject, price.offer == Offer::Both);
    switch (price.offer) {
        case Offer::None: Log::Error("All cost zero!!!! ({})", Record().tableName); break;
        case Offer::Cash:
            WeaponStoreBuyOneIconSprite->sprite = kCashIcon;
            // Only gold prices carry a markdown here, so the cash button hides a mark that an
            // earlier gold item may have left.
            Show(WeaponStoreBuyOneOffPriceObject, false);
            WeaponStoreOnePriceValueLabel->text = std::to_string(price.cash);
            break;
        case Offer::Gold:
            WeaponStoreBuyOneIconSprite->sprite = kGoldIcon;
            // If `gold` is 80 and `fullGold` is 100, the button reads 80 and the struck group,
            // shown only when marked down, reads 100.
            Show(WeaponStoreBuyOneOffPriceObject, price.isMarkedDown);
            WeaponStoreOnePriceValueLabel->text = std::to_string(price.gold);
            WeaponStoreBuyOneOffPriceValueLabel->text = std::to_string(price.fullGold);
            break;
        case Offer::Both:
            // Despite their names, these two labels are the pair's cash and gold prices; the
            // single button has its own label.
            WeaponStoreBuyOneValueLabel->text = std::to_string(price.cash);
            Show(WeaponStoreBuyTwoOffPriceObject, price.isMarkedDown);
            WeaponStoreBuyTwoValueLabel->text = std::to_string(price.gold);
            WeaponStoreBuyTwoOffPriceValueLabel->text = std::to_string(price.fullGold);
            break;
    }
}

void UIStoreObject::OnFrame() {
    InspectablePanel::OnFrame();
    UpdateDownLoadProgress();
}

}  // namespace kestrova
