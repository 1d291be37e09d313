#pragma once

#include <vector>

#include "engine/ui/anchor.h"
#include "engine/ui/picture.h"
#include "screens/screen_panel.h"
#include "screens/store/gear_shortfall.h"
#include "screens/store/gear_stats.h"
#include "screens/store/quick_buy.h"

namespace kestrova {

/// The last screen before a hunt: a send-off, or a warning of what the gear lacks. It sells items,
/// and starts the mission.
///
/// It is opened with the mission as a `const LevelData*`. Without one it starts nothing.
class UIEquipitemRequestObject final : public AnimatedPanel {
public:
    static void Describe(Description<UIEquipitemRequestObject>& type);

    void Enter(UIState* state, const Arguments& objects) override;

    Ref<engine::ui::Label> TitleNameLabel;
    Ref<QuickBuyShelf> shelf;

    /// What only the send-off shows, and what only the warning does.
    std::vector<Ref<SceneObject>> sendOffObjects;
    std::vector<Ref<SceneObject>> warningObjects;

    Ref<engine::ui::Picture> showSceneTexture;
    Ref<engine::ui::Label> TipsContentLabel;

    /// Round `GoHuntingButton`, for the tutorial to lift.
    Ref<SceneObject> EquipRequestContinueObject;
    Ref<engine::ui::Button> GoHuntingButton;

    /// For hunting in spite of the warning.
    Ref<SceneObject> EquipRequestProceedOject;
    Ref<engine::ui::Button> ProceedButton;

    Ref<engine::ui::Sprite> EquipRequestUpgradeIconSprite;
    Ref<engine::ui::Label> EquipRequestUpgradeButtonLabel;

    /// For a weapon of the wrong class.
    Ref<SceneObject> requireChangeObject;
    Ref<engine::ui::Label> requireChangeLabel;
    Ref<engine::ui::Sprite> requireChangeIcon;

    /// The unmet demands, side by side from this anchor.
    std::vector<Ref<GearStatView>> requireObjects;
    Ref<engine::ui::Anchor> RequirePosParentAnchor;

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void Click(std::string_view name) override;

    void UpdateWeaponRequire(const LevelData& level);
    void ShowSendOff(const LevelData& level);
    void ShowWarning(const LevelData& level);
    void ShowWrongClass(const LevelData& level);
    void ShowDemands(const LevelData& level);
    void PresetFailure() const;
    void ClickUpgrade();
    void Play();
    Routine NextFrame();

    const LevelData* currentLevelData = nullptr;
    GearShortfall shortfall_;
};

}  // namespace kestrova
