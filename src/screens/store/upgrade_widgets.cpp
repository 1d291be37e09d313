/*
 * Fills the widgets that show a part's level, the price of its next level and a box of
 * information. The price area takes the next level's row and shows one price, two prices side by
 * side, or a finished notice when the row is null. While an order is on its way, calls with the
 * time left replace those groups with a countdown and a price to hurry it. Each widget writes
 * straight into its bound labels and objects, so those must be set beforehand.
 */
#include "screens/store/upgrade_widgets.h"

#include "content/data/weapon_data.h"
#include "framework/ui/widgets/widget_tools.h"
#include "screens/countdown.h"
#include "screens/store/import_dialogs.h"
#include "screens/store/upgrade_texts.h"

namespace kestrova {

void LevelInofShow::Describe(Description<LevelInofShow>& type) {
    type.Field("LevelInfoName", &LevelInofShow::LevelInfoName)
        .Field("levelPairObject", &LevelInofShow::levelPairObject)
        .Field("LevelCurrentLabel", &LevelInofShow::LevelCurrentLabel)
        .Field("LevelNextLabel", &LevelInofShow::LevelNextLabel)
        .Field("LevelShowSingleObject", &LevelInofShow::LevelShowSingleObject);
}

// With a `count` of 5, level 3 shows "Lv 3" and "Lv 4", level 4 shows "Lv 4" and "MAX", and level
// 5 swaps the pair for the single object. The labels are written even when the pair is hidden.
void LevelInofShow::InitLevelInfo(int index, int level, int count) const {
    LevelInfoName->text = PartName(index);
    LevelShowSingleObject->SetActive(level >= count);
    levelPairObject->SetActive(level < count);
    LevelCurrentLabel->text = fmt::format("Lv {}", level);
    LevelNextLabel->text = level + 1 < count ? fmt::format("Lv {}", level + 1) : "MAX";
}

void UpgradePriceArea::Describe(Description<UpgradePriceArea>& type) {
    using Self = UpgradePriceArea;
    type.Field("UpgradeButtonObject1", &Self::UpgradeButtonObject1)
        .Field("UpgradeButton", &Self::UpgradeButton)
        .Field("UpgradeOneTipsLabel", &Self::UpgradeOneTipsLabel)
        .Field("UpgradeOneIconSprite", &Self::UpgradeOneIconSprite)
        .Field("UpgradeCostOneLabel", &Self::UpgradeCostOneLabel)
        .Field("UpgradeFinishLabel", &Self::UpgradeFinishLabel)
        .Field("UpgradeButtonObject2", &Self::UpgradeButtonObject2)
        .Field("goldButtonObject", &Self::goldButtonObject)
        .Field("UpgradeCostTwoLabel1", &Self::UpgradeCostTwoLabel1)
        .Field("UpgradeCostTwoLabel2", &Self::UpgradeCostTwoLabel2)
        .Field("UpgradeImportTimeObject", &Self::UpgradeImportTimeObject)
        .Field("UpgradeImportTimeLabel", &Self::UpgradeImportTimeLabel)
        .Field("SpeedButtonInfoObject", &Self::SpeedButtonInfoObject)
        .Field("SpeedUpPriceLabel", &Self::SpeedUpPriceLabel)
        .Field("SpeedUpShowTimeLabel", &Self::SpeedUpShowTimeLabel);
}

void UpgradePriceArea::Hide() const {
    for (SceneObject* group : {UpgradeButtonObject1, UpgradeButtonObject2, goldButtonObject,
                               UpgradeImportTimeObject, SpeedButtonInfoObject}) {
        group->SetActive(false);
    }
}

void UpgradePriceArea::UpdateLabelInfo(const WeaponData* data) const {
    const bool isForCash = data && data->cost > 0;
    const bool isForGold = data && data->cost2 > 0;
    // A row with neither price hides the whole area, so that no button offers the level for
    // nothing.
    if (data && !isForCash && !isForGold) {
        Log::Error("data cost erro!!!");
        return Hide();
    }

    const bool isPair = isForCash && isForGold;
    // A null row is not a pair, so the single group stays up and carries the finished text, with
    // its button disabled.
    UpgradeButtonObject1->SetActive(!isPair);
    UpgradeButtonObject2->SetActive(isPair);
    goldButtonObject->SetActive(isPair);
    UpgradeImportTimeObject->SetActive(data && data->importTime > 0);
    // Besides hiding the hurry button, this makes the next `ShowImport` clear the buying groups
    // again.
    SpeedButtonInfoObject->SetActive(false);

    UpgradeButton->SetEnabled(data != nullptr);
    UpgradeOneIconSprite->SetEnabled(data != nullptr);
    UpgradeOneTipsLabel->text = data ? "UPGRADE" : "";
    UpgradeFinishLabel->text = data ? "" : "Upgrade Finished";
    // Cash wins if both prices are set, but then this group is hidden and the pair of labels below
    // counts.
    UpgradeCostOneLabel->text = data ? std::to_string(isForCash ? data->cost : data->cost2) : "";
    if (!data) return;

    UpgradeOneIconSprite->sprite = isForCash ? "UI_Mainmenu_cash" : "UI_Mainmenu_Goldcoin";
    UpgradeCostTwoLabel1->text = std::to_string(data->cost);
    UpgradeCostTwoLabel2->text = std::to_string(data->cost2);
    UpgradeImportTimeLabel->text =
        "Arrives Time: " + FormatCountdown(std::chrono::seconds(data->importTime));
}

void UpgradePriceArea::ShowImport(std::chrono::microseconds left) const {
    // The group's active state tells whether the countdown is already up. Only the call that
    // starts it hides the rest; later calls just refresh the two labels.
    if (!SpeedButtonInfoObject->IsActive()) Hide();
    SpeedButtonInfoObject->SetActive(true);
    SpeedUpPriceLabel->text = std::to_string(SpeedUpPrice(left));
    SpeedUpShowTimeLabel->text = "Arrives Time:" + FormatCountdown(left);
}

void ItemChangeTable::Describe(Description<ItemChangeTable>& type) {
    type.Method("ClickChange", &ItemChangeTable::ClickChange);
}

void ItemChangeTable::TabSelect(int index) {
    Id = index;
    WidgetTools::PlayAtRealSpeed(&Object(), Id == 0 ? "ItemInfoAim_in" : "ItemInfoAim_out");
}

}  // namespace kestrova
