#pragma once

#include <chrono>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

struct WeaponData;

/// The name of the selected part, with its level and the next.
class LevelInofShow final : public Component {
public:
    static void Describe(Description<LevelInofShow>& type);

    /// `index` is the part kind, which has `count` levels above 0.
    void InitLevelInfo(int index, int level, int count) const;

    Ref<engine::ui::Label> LevelInfoName;

    /// The two levels, and what stands in their place for a part that is finished.
    Ref<SceneObject> levelPairObject;
    Ref<engine::ui::Label> LevelCurrentLabel;
    Ref<engine::ui::Label> LevelNextLabel;
    Ref<SceneObject> LevelShowSingleObject;
};

/// The buttons that buy the selected part's next level, or hurry it once it is ordered.
class UpgradePriceArea final : public Component {
public:
    static void Describe(Description<UpgradePriceArea>& type);

    /// `data` is the next level's row, or null for a part that is finished.
    void UpdateLabelInfo(const WeaponData* data) const;
    void ShowImport(std::chrono::microseconds left) const;
    void Hide() const;

    /// For a row with one price.
    Ref<SceneObject> UpgradeButtonObject1;
    Ref<engine::ui::Button> UpgradeButton;
    Ref<engine::ui::Label> UpgradeOneTipsLabel;
    Ref<engine::ui::Sprite> UpgradeOneIconSprite;
    Ref<engine::ui::Label> UpgradeCostOneLabel;
    Ref<engine::ui::Label> UpgradeFinishLabel;

    /// For a row with both. The gold button stands apart, so that the tutorial does not lift it.
    Ref<SceneObject> UpgradeButtonObject2;
    Ref<SceneObject> goldButtonObject;
    Ref<engine::ui::Label> UpgradeCostTwoLabel1;
    Ref<engine::ui::Label> UpgradeCostTwoLabel2;

    Ref<SceneObject> UpgradeImportTimeObject;
    Ref<engine::ui::Label> UpgradeImportTimeLabel;

    Ref<SceneObject> SpeedButtonInfoObject;
    Ref<engine::ui::Label> SpeedUpPriceLabel;
    Ref<engine::ui::Label> SpeedUpShowTimeLabel;
};

/// A box of information that slides in and out. It begins out.
class ItemChangeTable final : public Component {
public:
    static void Describe(Description<ItemChangeTable>& type);

    void OnEnable() override { TabSelect(1); }
    void TabSelect(int index);
    void ClickChange() { TabSelect(1 - Id); }

    /// 0 while it is in, and 1 while it is out.
    int Id = 1;
};

}  // namespace kestrova
