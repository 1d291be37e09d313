#pragma once

#include <functional>
#include <vector>

#include "engine/ui/grid.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "framework/core/item_pool.h"
#include "screens/store/gear_stats.h"

namespace kestrova {

class WeaponTableData;

/// One row of the `PartList` that it lies in.
class WeaponUpgradeItem final : public Component {
public:
    static void Describe(Description<WeaponUpgradeItem>& type);

    void InitItem(int index);
    void SelectIndex(int index) const { SelectFlagObject->SetActive(index == currentIndex); }
    void OnClick();

    /// The part kind.
    int currentIndex = -1;

    Ref<engine::ui::Sprite> icon;
    Ref<engine::ui::Label> ItemNameLabel;
    Ref<engine::ui::Label> UpdateValueLabel;
    Ref<engine::ui::Label> TargetValueLabel;
    Ref<SceneObject> SelectFlagObject;

    /// How many of the part's levels are installed.
    Ref<engine::ui::Slider> levelBar;

    /// Round the target, and shown with it.
    Ref<SceneObject> targetObject;
};

/// The scrolling list of the parts of one piece of gear that can be upgraded. It is on the object
/// that scrolls and clips.
class PartList final : public Component {
public:
    static void Describe(Description<PartList>& type);

    /// Lists the kinds that have upgrade rows, from the top.
    void Fill(const WeaponTableData& table);
    const std::vector<Ref<WeaponUpgradeItem>>& Rows() const { return rows_; }

    /// Both accept a kind that is not listed. The second brings its row into view.
    void SelectIndex(int kind);
    void UpdateSelectPosition(int kind) const;

    /// Called with a part kind when its row is tapped, or when a drag has carried the selected row
    /// out of view and this one is the nearest still in it.
    std::function<void(int)> onChosen;

    Ref<engine::ui::Grid> uiGridObject;
    Ref<engine::ui::ScrollView> uiScrollView;
    Ref<engine::ui::CenterOnChild> uiCenterOnChild;
    Ref<engine::ui::Panel> clipPanel;

private:
    void DragFinish() const;
    const WeaponUpgradeItem* RowOf(int kind) const;

    ItemPool myItemPool;
    std::vector<Ref<WeaponUpgradeItem>> rows_;
    int selectedKind_ = -1;
};

}  // namespace kestrova
