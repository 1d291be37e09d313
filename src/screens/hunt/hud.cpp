/*
 * Turns buttons, drags and the back key into requests to the hunter and the camera, and refreshes
 * the hunt's labels. The walk handlers only store flags and the shot handler also fires at once;
 * OnFrame then passes the flags to FiringControls. OnFrame and the click handlers here check
 * IsHunting before they act, which also ensures that the weapon and camera they use exist. Close
 * clears the held input, so that nothing carries over to the next Open.
 */
#include "screens/hunt/hud.h"

#include <limits>

#include "animals/animal.h"
#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "hunter/player.h"
#include "hunter/weapons/sight_reticle.h"
#include "missions/game_manager.h"
#include "missions/mission_texts.h"
#include "profile/audio_manager.h"
#include "profile/player_data_manager.h"
#include "screens/hunt/aim_line.h"
#include "screens/hunt/firing_controls.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {
namespace {

using engine::ui::Button;
using TouchEvent = Player::TouchEvent;

constexpr float kWarningSeconds = 6;

/// Pixels in one frame that show the tutorial that the player has learnt to look around.
constexpr float kLessonDrag = 10;

}  // namespace

// Each field and method is registered under a string, odd spellings included. Renaming a member
// leaves its string alone, and a changed string no longer matches what refers to it by name.
void GameInObject::Describe(Description<GameInObject>& type) {
    using Hud = GameInObject;
    type.Field("ScopeSight", &Hud::ScopeSight)
        .Field("LeftGoGameObject", &Hud::LeftGoGameObject)
        .Field("RightGoGameObject", &Hud::RightGoGameObject)
        .Field("ShotButtonGameObject", &Hud::ShotButtonGameObject)
        .Field("SightButtonGameObject", &Hud::SightButtonGameObject)
        .Field("UIPauseGameObject", &Hud::UIPauseGameObject)
        .Field("UILoadGameObject", &Hud::UILoadGameObject)
        .Field("BulletInfoGameObject", &Hud::BulletInfoGameObject)
        .Field("UICurrentBulletLabel", &Hud::UICurrentBulletLabel)
        .Field("UILabelshowObjectData", &Hud::UILabelshowObjectData)
        .Field("UIGameProggressTime", &Hud::UIGameProggressTime)
        .Field("ShowAnimaNameLabel", &Hud::ShowAnimaNameLabel)
        .Field("UIDrinkGameObject", &Hud::UIDrinkGameObject)
        .Field("UIDrinkLabel", &Hud::UIDrinkLabel)
        .Field("DrinkParticle", &Hud::DrinkParticle)
        .Field("UIBatteryGameObject", &Hud::UIBatteryGameObject)
        .Field("UIBatteryLabel", &Hud::UIBatteryLabel)
        .Field("BatteryParticle", &Hud::BatteryParticle)
        .Field("AutoShotingGameObject", &Hud::AutoShotingGameObject)
        .Field("UIAutoLabel", &Hud::UIAutoLabel)
        .Field("AutoShotingParticle", &Hud::AutoShotingParticle)
        .Field("UIInfraredGameObject", &Hud::UIInfraredGameObject)
        .Field("UIInfraredNoUseOBject", &Hud::UIInfraredNoUseOBject)
        .Field("InfraredSlider", &Hud::InfraredSlider);
    type.Method("ClickPauseButton", &Hud::ClickPauseButton)
        .Method("ClickSightButton", &Hud::ClickSightButton)
        .Method("ClickLoadButton", &Hud::ClickLoadButton)
        .Method("InfraredOnClick", &Hud::InfraredOnClick)
        .Method("ClickUseDrink", &Hud::ClickUseDrink)
        .Method("ClickUseBattery", &Hud::ClickUseBattery)
        .Method("ClickUseAutoShot", &Hud::ClickUseAutoShot);
}

std::string GameInObject::FormatClock(float seconds) {
    // Time below zero shows as 00:00.00. Fractions are cut, not rounded: 83.25 gives whole = 83,
    // so 1 minute, 23 seconds and 25 hundredths, shown as 01:23.25.
    const float left = std::max(seconds, 0.0f);
    const int whole = static_cast<int>(left);
    const int hundredths = static_cast<int>((left - static_cast<float>(whole)) * 100);
    return fmt::format("{:02}:{:02}.{:02}", whole / 60, whole % 60, hundredths);
}

bool GameInObject::IsHunting() {
    // The state is tested first, then the two pointers. Callers dereference the weapon and the
    // camera on the strength of this answer.
    return GameManger::Instance()->CurrentState() == GameManger::GameState::PLAYING &&
           hunt::Firearm() && PlayerCamera::Instance();
}

void GameInObject::OnWake() {
    // The buttons are looked up once here, because GateControls needs them every frame.
    ShotButton = ShotButtonGameObject->GetComponent<Button>();
    SightButton = SightButtonGameObject->GetComponent<Button>();
    UIReloadButton = UILoadGameObject->GetComponent<Button>();
    UIDrinkButton = UIDrinkGameObject->GetComponent<Button>();
    UIBatteryButton = UIBatteryGameObject->GetComponent<Button>();
    AutoButton = AutoShotingGameObject->GetComponent<Button>();

    // A button that is hidden while held reports a release, so no press outlasts its button.
    ShotButton->pressed.Add(this, &GameInObject::ClickShotButton);
    LeftGoGameObject->GetComponent<Button>()->pressed.Add(this, &GameInObject::ClickLeftGoButton);
    RightGoGameObject->GetComponent<Button>()->pressed.Add(this, &GameInObject::ClickRightGoButton);

    if (PlayerCamera* camera = PlayerCamera::Instance()) camera->SetShake(0);
}

void GameInObject::Open(UIState*, const Arguments&) {
    // The thaw comes before the check, so it happens even when the rest of Open is skipped.
    hunt::ThawHunt();
    if (!IsHunting()) return;

    hunt::Hunter()->SightObject = ScopeSight;
    thremaluse = true;
    ShowItemCounts();
    ShowBatteryInfo();
    ShowBulletInfo(*hunt::Firearm());
    ShowObjectInfo();
    UIGameProggressTime->text = FormatClock(Missions().CurrentLevelTime());
    SetGameHelper();
}

void GameInObject::Close() {
    // The flags are cleared here, and so is the speed, because OnFrame's walk update may not run
    // again to bring it back to 0.
    leftFlag = rightFlag = isStartShot = false;
    look_.Forget();
    if (Player* hunter = hunt::Hunter()) hunter->MoveSpeed = 0;
}

void GameInObject::ClickPauseButton() {
    if (IsHunting()) GoNextState(hunt::kPause);
}

void GameInObject::ClickSightButton() {
    using Steps = MainGuideManager;
    // A tap is ignored while the lesson is at ShotTarget. Since the tap below is what starts that
    // step, a second one cannot reach the hunter until the lesson moves on.
    if (!IsHunting() || Tutorial::IsAt<Steps::ShotTarget>()) return;
    hunt::Hunter()->SetTouchEvent(TouchEvent::Sight);
    if (Tutorial::IsAt<Steps::RifleSight>() || Tutorial::IsAt<Steps::OpenSight>()) {
        Tutorial::Start<Steps::ShotTarget>();
    }
}

void GameInObject::ClickLoadButton() {
    if (IsHunting()) hunt::Hunter()->SetTouchEvent(TouchEvent::Load);
}

void GameInObject::ClickShotButton(bool isDown) {
    // Stored before the hunting check, so a release counts even when the hunt is no longer
    // running.
    isStartShot = isDown;
    if (isDown && IsHunting()) hunt::Hunter()->SetTouchEvent(TouchEvent::Shoot);
}

void GameInObject::OnFrame() {
    if (!IsHunting()) return;
    // The back key does nothing while a tutorial runs. Otherwise it acts as the pause button and
    // ends the frame here, so no input or label is handled after the pause has been asked for.
    if (engine::Input::Get().WentDown(engine::Key::Back) && !Tutorial::IsRunning()) {
        return ClickPauseButton();
    }

    Player& hunter = *hunt::Hunter();
    Weapon& weapon = *hunt::Firearm();
    UpdateWalk(hunter);
    ShowItemCounts();
    ShowBulletInfo(weapon);
    ShowObjectInfo();
    UpdateShotButton(hunter, weapon);
    LookAround();
    UpdateGameProgress();
    UpdateStunGrenadeTip();
    ShowAnimaName(hunter, weapon);
    ShowWalkButtons(hunter, weapon);
    // The goggles' controls give way while the scope is in use.
    ShowGogglesControls(!weapon.IsScopeEnable);
    GateControls(hunter, weapon);
    InfraredUpdate(hunter, weapon);
}

void GameInObject::UpdateWalk(Player& hunter) const {
    FiringControls::Walk(hunter, leftFlag, rightFlag);
}

void GameInObject::ShowBulletInfo(const Weapon& weapon) {
    FiringControls::ShowCartridges(*UICurrentBulletLabel, weapon, currentBullet);
}

void GameInObject::ShowObjectInfo() {
    // The text is rebuilt only when the goal number changes. The field starts at -1, so the first
    // count of zero or more is always written.
    if (goalNum == Missions().CurrentGoalNum()) return;
    goalNum = Missions().CurrentGoalNum();
    UILabelshowObjectData->text = StringUtil::GetPlayingObjectInfoStr(Missions());
}

void GameInObject::UpdateShotButton(Player& hunter, const Weapon& weapon) {
    if (engine::System::Get().Info().isDevelopmentBuild) {
        // In development builds the A key goes through the same handler as the button. It is read
        // before KeepFiring, so holding it also keeps an automatic weapon firing from this frame
        // on.
        if (engine::Input::Get().WentDown(engine::Key::A)) ClickShotButton(true);
        if (engine::Input::Get().WentUp(engine::Key::A)) ClickShotButton(false);
    }
    FiringControls::KeepFiring(hunter, weapon, isStartShot);
}

void GameInObject::LookAround() {
    // Empty when there is no drag to apply, in which case the camera is left alone.
    const std::optional<Vec2> step = look_.Step();
    if (!step) return;
    PlayerCamera::Instance()->OnTouchInput(*step);
    // Short drags still turn the camera but do not count for the lesson: a step of (6, 8) has
    // length 10 and is not enough, as it must be longer.
    if (glm::length(*step) > kLessonDrag && !PlayerDataManager::GetBaseGuideState()) {
        Tutorial::EndIfAt<MainGuideManager::FingerMove>();
    }
}

void GameInObject::UpdateGameProgress() {
    const float left = Missions().CurrentLevelTime();
    UIGameProggressTime->text = FormatClock(left);

    // A beep a second at the end, and none after the one in the last second.
    const double now = engine::Time::Get().Now();
    if (left >= kWarningSeconds || now < nextSoundTime) return;
    Sounds().PlaySound(AudioManager::UITimeup);
    // With the clock falling a second per second of game time, a first beep at 5.9 is followed by
    // ones near 4.9, 3.9, 2.9, 1.9 and 0.9. The last finds less than a second left and sets a time
    // that is never reached, which silences the clock.
    nextSoundTime = left < 1 ? std::numeric_limits<double>::max() : now + 1;
}

void GameInObject::ShowAnimaName(const Player& hunter, const Weapon& weapon) {
    const PlayerCamera& camera = *PlayerCamera::Instance();
    const AimLine aim(camera);
    if (ShowAnimaNameLabel) {
        // The name shows only while the hunter is using the sight. With no animal near the aim the
        // label is emptied, so an old name does not linger.
        const Animal* animal = hunter.SightState() ? aim.GetNearAnimal() : nullptr;
        ShowAnimaNameLabel->text =
            animal ? std::string_view(animal->CurrentAnimalData()->GetDisplayName(1)) : "";
    }

    SightReticle* crosshair = weapon.CurrentSightReticle();
    // The weapon may have no crosshair, and one is updated only while the hunter is idle. During
    // the camera's last show it is made invisible instead of reacting to a target.
    if (!crosshair || !hunter.IdleState()) return;
    if (camera.IsDoingLastShow()) return crosshair->SetAlpha(0);
    // The crosshair's own angle sets how close to the aim an animal must be to count as in sight.
    crosshair->TargetInSight(aim.HasAnimalWithin(crosshair->Angeldeg()));
}

void GameInObject::ShowWalkButtons(const Player& hunter, const Weapon& weapon) {
    FiringControls::ShowWalkButtons(*LeftGoGameObject, *RightGoGameObject, hunter, weapon);
}

void GameInObject::GateControls(const Player& hunter, const Weapon& weapon) const {
    // This button follows Gate's answer, not the shot button. While single cartridges are being
    // loaded it is therefore off, even if a shot may still interrupt.
    AutoButton->SetEnabled(
        FiringControls::Gate(hunter, weapon, *ShotButton, *SightButton, *UIReloadButton));
}

}  // namespace kestrova
