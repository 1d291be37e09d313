#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "screens/hunt/hunt_context.h"
#include "screens/hunt/look_drag.h"

namespace kestrova {

/// The screen of a running hunt. It turns touches into the hunter's inputs, and shows the clock,
/// the magazine, the objective, the items and the goggles. Once the mission has ended it does
/// nothing.
///
/// Its controls are in hud.cpp, and its items, goggles and lessons in hud_items.cpp. The template
/// sets every reference; each button's object has a `Button`.
class GameInObject final : public ScreenPanel {
public:
    /// The argument of the quick buy, which takes it as an `int`.
    enum Item { kStunGrenade, kCoolant, kAimAndShoot };

    static void Describe(Description<GameInObject>& type);

    /// As in "01:23.45".
    static std::string FormatClock(float seconds);

    void OnWake() override;
    void OnFrame() override;

    void ClickPauseButton();
    void ClickSightButton();
    void ClickLoadButton();
    void InfraredOnClick();

    /// Each uses one item, or opens the quick buy when there is none.
    void ClickUseDrink();
    void ClickUseBattery();
    void ClickUseAutoShot();

    Ref<SceneObject> ScopeSight;
    Ref<SceneObject> LeftGoGameObject, RightGoGameObject;
    Ref<SceneObject> ShotButtonGameObject, SightButtonGameObject;
    Ref<SceneObject> UIPauseGameObject, UILoadGameObject, BulletInfoGameObject;
    Ref<engine::ui::Label> UICurrentBulletLabel, UILabelshowObjectData, UIGameProggressTime;

    /// May be null.
    Ref<engine::ui::Label> ShowAnimaNameLabel;

    Ref<SceneObject> UIDrinkGameObject, UIBatteryGameObject, AutoShotingGameObject;
    Ref<engine::ui::Label> UIDrinkLabel, UIBatteryLabel, UIAutoLabel;
    Ref<engine::ParticleEmitter> DrinkParticle, BatteryParticle, AutoShotingParticle;

    /// The goggles' button, what covers it while they are spent, and their heat.
    Ref<SceneObject> UIInfraredGameObject, UIInfraredNoUseOBject;
    Ref<engine::ui::Sprite> InfraredSlider;

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void Close() override;
    static bool IsHunting();

    // The three buttons that are held.
    void ClickLeftGoButton(bool isDown) { leftFlag = isDown; }
    void ClickRightGoButton(bool isDown) { rightFlag = isDown; }
    void ClickShotButton(bool isDown);

    // The frame, in its order.
    void UpdateWalk(Player& hunter) const;
    void ShowBulletInfo(const Weapon& weapon);
    void ShowObjectInfo();
    void UpdateShotButton(Player& hunter, const Weapon& weapon);
    void LookAround();
    void UpdateGameProgress();
    void ShowAnimaName(const Player& hunter, const Weapon& weapon);
    void ShowWalkButtons(const Player& hunter, const Weapon& weapon);
    void GateControls(const Player& hunter, const Weapon& weapon) const;

    // Items and goggles.
    void ShowItemCounts() const;
    void ShowGogglesControls(bool isShown);
    void ShowBatteryInfo();
    void InfraredUpdate(Player& hunter, Weapon& weapon) const;
    void OpenQuickBuy(Item item);

    // Lessons.
    void SetGameHelper();
    bool SetUpLesson(const LevelData& mission);
    void HideAllBut(const SceneObject* kept) const;
    void UpdateStunGrenadeTip();
    void StunGrenadeTips() const;

    Ref<engine::ui::Button> ShotButton, SightButton, UIReloadButton;
    Ref<engine::ui::Button> UIDrinkButton, UIBatteryButton, AutoButton;

    LookDrag look_;
    bool leftFlag = false;
    bool rightFlag = false;
    bool isStartShot = false;

    // What the labels last showed.
    int currentBullet = -1;
    int goalNum = -1;

    /// The game time before which the clock does not beep again.
    double nextSoundTime = 0;

    /// Coolant has been used; the goggles' controls may show; the grenade's tip is still to come.
    bool useBattery = false;
    bool thremaluse = true;
    bool isStunGrenadeTips = false;
};

}  // namespace kestrova
