/*
 * Fills a scrolling list with one pooled row for each part kind that the given gear can upgrade,
 * and reports the player's choice as a kind. Taps reach onChosen through the row's parent list,
 * and finished drags reach it through DragFinish. The list marks nothing by itself on a choice:
 * whoever handles onChosen calls SelectIndex. Rows are found by kind and not by position, because
 * kinds without upgrades leave gaps.
 */
#include "screens/store/part_list.h"

#include "content/data/weapon_table_data.h"
#include "framework/ui/widgets/widget_tools.h"
#include "screens/store/upgrade_texts.h"

namespace kestrova {
namespace {

constexpr std::string_view kRowTemplate = "WeaponUpgradeItem1";

}  // namespace

void WeaponUpgradeItem::Describe(Description<WeaponUpgradeItem>& type) {
    type.Field("icon", &WeaponUpgradeItem::icon)
        .Field("ItemNameLabel", &WeaponUpgradeItem::ItemNameLabel)
        .Field("UpdateValueLabel", &WeaponUpgradeItem::UpdateValueLabel)
        .Field("TargetValueLabel", &WeaponUpgradeItem::TargetValueLabel)
        .Field("SelectFlagObject", &WeaponUpgradeItem::SelectFlagObject)
        .Field("levelBar", &WeaponUpgradeItem::levelBar)
        .Field("targetObject", &WeaponUpgradeItem::targetObject)
        .Method("OnClick", &WeaponUpgradeItem::OnClick);
}

// The index must be a kind that StatOfPart knows, since its result is used unchecked; Fill stops
// at the first unknown one. The mark is switched off because a row from the pool may still show it
// from its last use.
void WeaponUpgradeItem::InitItem(int index) {
    currentIndex = index;
    ItemNameLabel->text = PartName(index);
    icon->sprite = StatOfPart(index)->icon;
    SelectFlagObject->SetActive(false);
}

void WeaponUpgradeItem::OnClick() {
    const PartList* list = Object().GetComponentInParents<PartList>();
    if (list && list->onChosen) list->onChosen(currentIndex);
}

void PartList::Describe(Description<PartList>& type) {
    type.Field("uiGridObject", &PartList::uiGridObject)
        .Field("uiScrollView", &PartList::uiScrollView)
        .Field("uiCenterOnChild", &PartList::uiCenterOnChild)
        .Field("clipPanel", &PartList::clipPanel);
}

// The selected kind survives a refill but the new rows start unmarked, so SelectIndex has to
// follow to show it.
void PartList::Fill(const WeaponTableData& table) {
    for (WeaponUpgradeItem* row : std::exchange(rows_, {})) myItemPool.RecyleItem(&row->Object());

    for (int kind = 0; StatOfPart(kind); ++kind) {
        // If only kinds 0 and 2 have upgrades, they become the first and second rows, with
        // currentIndex 0 and 2.
        if (table.GetUpdateWeaponList(kind).empty()) continue;
        SceneObject* object =
            WidgetTools::AddMyChild(&uiGridObject->Object(), myItemPool.GetItem(kRowTemplate));
        auto* row = object ? object->GetComponent<WeaponUpgradeItem>() : nullptr;
        // Without a usable row the list stays as long as it is so far, and is still laid out
        // below.
        if (!row) break;
        rows_.emplace_back(row);
        object->name = fmt::format("{}{}", kRowTemplate, rows_.size());
        row->InitItem(kind);
    }

    uiGridObject->Reposition();
    engine::ui::ArrangeNow(Object());
    uiScrollView->ResetPosition();
    uiCenterOnChild->onFinished = [this] { DragFinish(); };
}

// The kind is remembered even when no row has it; RowOf then finds null, and all marks go off.
void PartList::SelectIndex(int kind) {
    selectedKind_ = kind;
    for (const WeaponUpgradeItem* row : rows_) row->SelectIndex(kind);
}

void PartList::UpdateSelectPosition(int kind) const {
    WidgetTools::ScrollIntoView(*uiScrollView, *clipPanel, RowOf(kind), rows_);
}

// A null result means that there is nothing to change, and the choice stays as it is.
void PartList::DragFinish() const {
    const WeaponUpgradeItem* nearest =
        WidgetTools::NearestInView(*clipPanel, RowOf(selectedKind_), rows_);
    if (nearest && onChosen) onChosen(nearest->currentIndex);
}

const WeaponUpgradeItem* PartList::RowOf(int kind) const {
    for (const WeaponUpgradeItem* row : rows_) {
        if (row->currentIndex == kind) return row;
    }
    return nullptr;
}

}  // namespace kestrova
