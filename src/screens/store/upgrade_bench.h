#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/data/gear_state.h"
#include "framework/ui/widgets/ui_particle_system.h"
#include "profile/import_update_manager.h"
#include "screens/screen_panel.h"
#include "screens/store/gear_shortfall.h"
#include "screens/store/part_list.h"
#include "screens/store/upgrade_widgets.h"

namespace kestrova {

/// The upgrade bench: one piece of gear, its parts, and the next level of the selected part for
/// sale. A level that is paid in cash may have to be ordered, and then takes time to arrive.
///
/// Its first argument is an `int`: a `GearSlot` followed by the mission, or one of those below.
class UIWeaponUpgradeObject final : public AnimatedPanel {
public:
    /// Followed by a table's name; by that and a part kind; by whether the vehicle is the boat.
    static constexpr int kTable = 3;
    static constexpr int kArrival = 4;
    static constexpr int kWithoutMission = 5;

    static void Describe(Description<UIWeaponUpgradeObject>& type);

    void Enter(UIState* state, const Arguments& objects) override;
    void OnFrame() override { UpdateImportTime(); }

    /// A part has arrived; its order is the second argument.
    void SendMessage(const Arguments& objects) override;

    Ref<engine::ui::Label> WeaponNameLabel;
    Ref<engine::ui::Label> WeaponDescribeLabel;
    Ref<engine::ui::Label> WeaponAreaLabel;

    /// The area that the layout keeps clear for the model.
    Ref<SceneObject> stage;

    Ref<PartList> partList;
    Ref<LevelInofShow> levelInfoShow;
    Ref<UpgradePriceArea> priceArea;

    /// Each stretches over its share of the strip that they stand in.
    std::vector<Ref<GearStatView>> statViews;

    /// The two buttons that lead to the gear in the other slots.
    Ref<SceneObject> tabButtonsObject;
    std::vector<Ref<engine::ui::Sprite>> UIChangeIconSprite;
    std::vector<Ref<engine::ui::Label>> UIChangeLabel;

    /// Inactive until it is played. May be null.
    Ref<UIParticleSystem> UpgradeParticleSystem;

    /// Round the button that takes cash, for the tutorial to lift.
    Ref<SceneObject> UpgradeButtonParent;

private:
    enum class Payment { Cash, Gold };

    void Open(UIState* previous, const Arguments& objects) override;
    void Close() override;
    void Click(std::string_view name) override;

    // What is shown.
    void InitUpgradeType(int type);
    void InitButtonIndex(int type);
    void UpdateUpgradeButton(int type, std::size_t index);
    void ClickChangeType(std::size_t index);
    void InitItem();
    void ClickGoUpgradeItem(std::size_t index);
    void FinishSelect(int index);
    void ShowWeaponInfo(int index);
    void UpdateShowWeaponInfo(const WeaponData& currentData, const WeaponData* weaponData) const;
    void PlayParticle();

    /// The needs of the mission that concern the shown tab.
    int CheckNeeds() const;
    GearState State() const;
    int CurrentLevel() const { return State().Level(currentindex); }

    /// Null when the selected part is finished, or none is selected.
    const WeaponData* NextRow() const;

    // Buying, in upgrade_purchase.cpp.
    void ClickUpgrade(Payment preferred);
    void Order(const WeaponData& row);
    void SpeedUpClick();
    void FinishImport(const WeaponTableData& table, int kind, int level);
    void Install(const WeaponTableData& table, int kind, int level);
    void UpdateImportTime();

    /// The way in, which a resume shows again, and the tab that shows now.
    int upgradeType = 0;
    int currentType = 0;
    std::array<int, 2> buttonIndex{};

    /// Null without a mission, and for a name that no table has.
    const LevelData* currentLevelData = nullptr;
    const WeaponTableData* mWeaponTableData = nullptr;
    std::string mCurrentShowWeaponName;
    bool isMotionBoat = false;
    int mask = 0;

    /// Part kinds, or -1: the selected one, and the one to select when the list is built.
    int currentindex = -1;
    int arriveUpgradeIndex = -1;

    /// The selected part's order, and the price that is shown for hurrying it.
    std::optional<ImportUpdateManager::UpdateWeaponInfo> info;
    int speedCoins = 0;
};

/// The unfinished part whose next level does the most for the first of `needs`, or -1.
int BestPartFor(int needs, const WeaponTableData& table, GearState state);

}  // namespace kestrova
