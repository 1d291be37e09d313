#pragma once

#include <optional>
#include <string_view>

#include "engine/core/wall_clock.h"
#include "engine/ui/anchor.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "framework/ui/ui_event_handler.h"

namespace kestrova {

struct AchievementData;
class ToastAchievementDialog;

/// The strip over the screens of both scenes: title, level, hunting pass, cash, gold and the ways
/// back and home. It must wake before the scene's first screen opens.
class UITopMenuObject final : public SingletonVelmor<UITopMenuObject> {
public:
    static void Describe(Description<UITopMenuObject>& type);

    /// The level is read only here, so a new one shows from the next scene on.
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    /// Sets the bar up for the screen or dialog of this name; some screens hide it.
    void Enter(std::string_view name);

    void SetEnableEvent(bool isEnable) { isEnableEvent = isEnable; }
    void SetBackEnable(bool isEnable);
    void PlayAnim(bool isIn);

    /// Shows that `count` points of the pass were spent.
    void PlayHuntingPassAnim(int count);
    void Toast(const AchievementData& data, float time);

    Ref<SceneObject> BackButtonObject;
    Ref<engine::ui::Button> BackButton;
    Ref<SceneObject> BackButtonIconObject;

    /// The home button, and the one that takes its place on the main menu.
    Ref<SceneObject> MenuShowObject;
    Ref<SceneObject> OptionObject;

    Ref<SceneObject> SpecialOfferObject;
    Ref<SceneObject> LeftTimeObject;
    Ref<engine::ui::Label> LimitTimeLabel;

    /// The title. Its tween slides it into the place of a disabled back button.
    Ref<SceneObject> MenuInfoStateObject;
    Ref<engine::ui::Label> MenuInfoStateLabel;
    Ref<engine::ui::Tween> titleSlide;

    Ref<engine::ui::Label> UICoinsOneLabel;
    Ref<engine::ui::Label> UICoinsTwoLabel;
    Ref<engine::ui::Label> UILevelLabel;
    Ref<engine::ui::Sprite> UILevelProgressSprite;

    Ref<engine::ui::Label> UIEnerguLabel;
    Ref<engine::ui::Label> UIEnergyTimeLabel;
    Ref<SceneObject> HuntingPasssObject;
    Ref<engine::ui::Label> HuntingCostLabel;

    /// Places the count of the pass: above its timer, and alone when it is full.
    Ref<engine::ui::Anchor> HuntingPassLabelAnchor;
    Vec2 relativeOffset1{0.2275f, 0.46674f};
    Vec2 relativeOffset2{0.2275f, 0.445f};

private:
    /// A balance as it is shown, on its way to the real one.
    struct Counter {
        /// `hasChanged` is the wallet's flag, which this clears.
        void Roll(int actual, bool& hasChanged, engine::ui::Label& label);

        int leastStep = 0;
        int shown = 0;
        int step = leastStep;
    };

    void OnDoAction(UIEventType eventType, UIEvent* uiEvent, const std::string& eventValue);
    void UpdateEnergy();
    void InitSpecialOffer();
    void UpdateSpecialOffer();

    Counter cash_{.leastStep = 50};
    Counter gold_{.leastStep = 10};
    int preValue = -1;
    bool isEnableEvent = true;

    /// When the first of the packs on offer runs out; none while no countdown shows.
    std::optional<engine::UtcTime> finishTime;
    Ref<ToastAchievementDialog> ToastAchievementDialogObject;
};

/// The scene's top bar as the screens use it. In a scene without one these do nothing.
namespace TopBar {

void SetEnableEvent(bool isEnable);
void SetBackEnable(bool isEnable);
void PlayAnim(bool isIn);
void PlayHuntingPassAnim(int count);

}  // namespace TopBar
}  // namespace kestrova
