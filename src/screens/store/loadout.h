#pragma once

#include <vector>

#include "screens/store/gear_shortfall.h"
#include "screens/store/gear_stats.h"
#include "screens/store/inspectable_panel.h"

namespace kestrova {

/// The gear in use beside what a mission asks of it, with the ways to mend what falls short.
///
/// It is opened with the mission as a `const LevelData*`, and keeps its last one without.
class UIChosseWeaponObject final : public InspectablePanel {
public:
    static void Describe(Description<UIChosseWeaponObject>& type);

    void Enter(UIState* state, const Arguments& objects) override;

    Ref<engine::ui::Label> MissionObjectLabel;
    Ref<engine::ui::Label> MissionBounsLabel;
    Ref<engine::ui::Label> MissionStarLabel;
    Ref<SceneObject> MissionStarObject;

    Ref<SceneObject> MissionRequireObject;
    Ref<engine::ui::Label> MissionRequireButtonLabel;
    Ref<engine::ui::Sprite> MissionRequireDetailInfoSprite;

    /// Weapon, vehicle and goggles: the buttons, which stretch, and their warning marks.
    std::vector<Ref<engine::ui::Sprite>> TabButtonSprite;
    std::vector<Ref<engine::ui::Sprite>> TabTipsSprite;
    Vec2 orginalSize{0.2f, 0.0625f};
    Vec2 selectedSize{0.2f, 0.08f};

    Ref<engine::ui::Label> gearNameLabel;
    std::vector<Ref<GearStatView>> statViews;

    /// For the tutorial to lift: round the play button, and round the requirement's.
    Ref<SceneObject> GoHuntingButtonParent;
    Ref<SceneObject> UpgradeButtonParent;

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void Close() override;
    void ClickControl(std::string_view name) override;

    void ShowLevelInfo(const LevelData& level);
    void UpdateWeaponRequire();
    void TabSelect(std::size_t index);
    void ShowStats(const WeaponData& gear);
    void ClickRequireButton();
    void DirectChangWeapon();

    /// True when the tutorial has a part in this visit.
    bool CheckGuide() const;
    void ShowSpecialOffer();
    bool IsBoatMission() const;

    const LevelData* currentLevelData = nullptr;
    GearShortfall shortfall_;
    std::size_t currentSelectTapIndex = 0;
};

}  // namespace kestrova
