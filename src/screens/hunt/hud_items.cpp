/*
 * Handles the hunter's consumables (stun grenade, coolant, Aim&Shoot) and the thermal goggles
 * during a hunt. A click on a consumable checks that the hunt is on, then spends one from the
 * profile, or opens the quick-buy screen when the stock is empty. That screen calls the same
 * handlers after a purchase, so they must work without a button press behind them. SetGameHelper
 * hides controls according to the mission and the lessons already taken. The stun grenade's lesson
 * is finished later by UpdateStunGrenadeTip and a delayed call.
 */
#include "engine/ui/sprite.h"
#include "framework/ui/toast_dialog.h"
#include "framework/ui/ui_manager.h"
#include "hunter/auto_shooting.h"
#include "hunter/effects/view_manager.h"
#include "hunter/player.h"
#include "missions/game_manager.h"
#include "profile/achievement_manager.h"
#include "profile/audio_manager.h"
#include "profile/player_data_manager.h"
#include "screens/hunt/hud.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;
using Steps = MainGuideManager;

constexpr float kAimAndShootTipDelay = 2;
constexpr float kStunGrenadeTipDelay = 2.5f;

/// The goggles' charge at which the tutorial suggests coolant.
constexpr float kLowCharge = 0.35f;

/// An empty stock turns its badge green: a tap there buys.
constexpr Color kBuyColor = Color::FromHex(0x8FD05A);

// The badge is the sprite on the label's parent, so the label needs a parent, though the sprite
// may be absent. A count of 3 reads "3" on white; 0 or less reads "+" on the buy colour.
void ShowCount(engine::ui::Label& label, int count) {
    label.text = count > 0 ? std::to_string(count) : "+";
    auto* badge = label.Object().Parent()->GetComponent<engine::ui::Sprite>();
    if (badge) badge->color = count > 0 ? engine::kWhite : kBuyColor;
}

}  // namespace

void GameInObject::ShowItemCounts() const {
    ShowCount(*UIDrinkLabel, Profile::GetCurrentDrink());
    ShowCount(*UIBatteryLabel, Profile::GetCurrentBattery());
    ShowCount(*UIAutoLabel, Profile::GetCurrentAutoShot());
}

// The item travels as a plain int, which the buying screen uses as an index into its offers, so
// the order of Item has to match that table.
void GameInObject::OpenQuickBuy(Item item) {
    GoNextState(hunt::kQuickBuy, {int{item}});
}

void GameInObject::ClickUseDrink() {
    if (!IsHunting() || !hunt::Hunter()->isCanUseProp()) return;
    // This call both tests the stock and spends from it, so it comes after the checks that could
    // still refuse the grenade.
    if (!Profile::UseCurrentDrink()) return OpenQuickBuy(kStunGrenade);

    Tutorial::EndIfAt<Steps::AnestheticTips>();
    DrinkParticle->Play();
    hunt::Hunter()->UseStunGrenade();
    PlayerCamera::Instance()->SetShake(0);
    AchievementManager::Instance().AddAchievementDrink();
    hunt::Report(HostBridge::FlurryPropEvent, HostBridge::FlurryDrinkUse);
}

void GameInObject::ClickUseBattery() {
    if (!IsHunting()) return;
    if (!Profile::UseCurrentBattery()) return OpenQuickBuy(kCoolant);

    Tutorial::EndIfAt<Steps::BatteryUseTips>();
    hunt::Firearm()->Sight().SetIsDraing(true);
    // Must be set before ShowBatteryInfo, which plays the coolant's particles only while this flag
    // is up.
    useBattery = true;
    ShowBatteryInfo();
    UIBatteryButton->SetEnabled(false);
    AchievementManager::Instance().AddAchievementBattery();
    hunt::Report(HostBridge::FlurryPropEvent, HostBridge::FlurryBatteryUse);
    Sounds().PlaySound(AudioManager::BatteryUse);
}

void GameInObject::ClickUseAutoShot() {
    if (!IsHunting() || !hunt::Hunter()->isCanUseAuto()) return;
    // Only looks at the stock. The item is spent further down, once the shooting has started, so a
    // try without a target in view costs nothing.
    if (Profile::GetCurrentAutoShot() <= 0) return OpenQuickBuy(kAimAndShoot);

    Tutorial::EndIfAt<Steps::AutoShotingGuide>();
    if (!AutoShooting::Instance() || !AutoShooting::Instance()->StartAutoShooting()) {
        return UIManager::Instance()->Toast(
            "Target Not in View,Keep Your Target in View And Try Again !", kToastSeconds);
    }
    AutoShotingParticle->Play();
    Profile::UseCurrentAutoShot();
    AchievementManager::Instance().AddAchievementAutoShot();
    hunt::Report(HostBridge::FlurryPropEvent, HostBridge::FlurryAutoShotingUse);
}

// Works as a toggle: it asks for night vision unless the view is already infrared. Without a view
// manager it asks for it to be switched on.
void GameInObject::InfraredOnClick() {
    if (!IsHunting() || !hunt::Hunter()->isCanUseProp()) return;
    const ViewManager* view = ViewManager::Instance();
    hunt::Hunter()->UseNightVision(!view ||
                                   view->CurrentViewMode() != ViewManager::ViewMode::Infrared);
    Tutorial::EndIfAt<Steps::UseThermalVision>();
}

void GameInObject::ShowBatteryInfo() {
    if (useBattery) BatteryParticle->Play();

    // The lowest tier has no thermal view.
    if (!IsLowestTier()) return;
    // With this flag cleared ShowGogglesControls returns at once, so the two buttons hidden here
    // do not come back when the sight is lowered.
    thremaluse = false;
    UIInfraredGameObject->SetActive(false);
    UIBatteryGameObject->SetActive(false);
}

void GameInObject::ShowGogglesControls(bool isShown) {
    // The battery button's state stands for both controls. Leaving when nothing changes also keeps
    // repeated calls from replaying the particles in ShowBatteryInfo.
    if (!thremaluse || UIBatteryGameObject->IsActive() == isShown) return;
    // The coolant tip points at its button, so it goes when the raised sight covers the button.
    if (!isShown) Tutorial::EndIfAt<Steps::BatteryUseTips>();
    UIBatteryGameObject->SetActive(isShown);
    UIInfraredGameObject->SetActive(isShown);
    if (isShown) ShowBatteryInfo();
}

void GameInObject::InfraredUpdate(Player& hunter, Weapon& weapon) const {
    const Sight& sight = weapon.Sight();
    // The slider shows what has been used up: a charge of 0.25 fills it to 0.75.
    InfraredSlider->fill = 1 - sight.Charge();

    const bool isInUse = sight.UseBattery || sight.IsDraing();
    if (isInUse && sight.Charge() <= kLowCharge && !Profile::GetBatteryGuideState()) {
        // A raised sight covers the coolant button, so it is lowered before the tip points there.
        if (weapon.IsScopeEnable) hunter.SightToIdle(Player::kWeaponTime);
        Tutorial::Start<Steps::BatteryUseTips>();
    }

    // Spent goggles stay covered until they can be switched on again.
    if ((isInUse || sight.isCanUse()) && UIInfraredGameObject->IsActive()) {
        UIInfraredNoUseOBject->SetActive(sight.Charge() <= 0);
    }
}

void GameInObject::SetGameHelper() {
    const LevelData& mission = hunt::Mission();
    if (SetUpLesson(mission)) {
        // With the flag off, raising and lowering the sight cannot bring back a goggles control
        // that the lesson has hidden.
        thremaluse = false;
        UIBatteryGameObject->SetActive(false);
    } else if (!Profile::GetDrinkGuideState()) {
        // Outside the lessons the grenade's button stays hidden until the grenade has been
        // introduced, which SetUpLesson records in the mission called DrinkName.
        UIDrinkGameObject->SetActive(false);
    }
    if (mission.animType == AnimalData::AnimalType::Bird) UIDrinkButton->SetEnabled(false);
}

/// Hides the controls that this mission's lesson has not reached; false when it teaches nothing.
bool GameInObject::SetUpLesson(const LevelData& mission) {
    const std::string& name = mission.LevelName;
    // Comes before the mission names, so an unfinished basic guide hides the controls whatever the
    // mission is.
    if (!Profile::GetBaseGuideState()) {
        HideAllBut(nullptr);
    } else if (name == Profile::AutoShotName) {
        // These two are hidden each time this mission is played; the guide's state decides only
        // whether the lesson below runs as well.
        UIInfraredGameObject->SetActive(false);
        UIDrinkGameObject->SetActive(false);
        if (!Profile::GetAutoShotGuideState()) {
            AutoShotingGameObject->SetActive(false);
            Tutorial::Start<Steps::AutoShotingGuide>(kAimAndShootTipDelay);
            // Recorded as the lesson is scheduled, not as it ends, so restarting the mission does
            // not repeat it.
            Profile::SetAutoShotGuideState(true);
        }
    } else if (name == Profile::RifleHelpName && !Profile::GetRifleGuideState()) {
        HideAllBut(SightButtonGameObject);
        Tutorial::Start<Steps::RifleSight>();
    } else if (name == Profile::DrinkName) {
        UIInfraredGameObject->SetActive(false);
        if (!Profile::GetDrinkGuideState()) {
            UIDrinkGameObject->SetActive(false);
            // The tip is not started here: UpdateStunGrenadeTip watches this flag and waits for
            // the right moment in the hunt.
            isStunGrenadeTips = true;
            Profile::SetDrinkGuideState(true);
        }
    } else if (name == Profile::ThremalHelpName && !Profile::GetThermalGuideState()) {
        HideAllBut(UIInfraredGameObject);
        hunt::Firearm()->Sight().SetIsDraing(true);
        Tutorial::Start<Steps::UseThermalVision>();
    } else {
        return false;
    }
    return true;
}

// Null hides the whole list. The battery button is not in it because SetGameHelper hides that one
// itself after any lesson.
void GameInObject::HideAllBut(const SceneObject* kept) const {
    for (SceneObject* control :
         {UIInfraredGameObject, SightButtonGameObject, ShotButtonGameObject, UIPauseGameObject,
          UIDrinkGameObject, UILoadGameObject, BulletInfoGameObject, AutoShotingGameObject}) {
        if (control != kept) control->SetActive(false);
    }
}

void GameInObject::UpdateStunGrenadeTip() {
    if (!isStunGrenadeTips || Missions().CurrentVigilanceTime() < 1) return;
    // Cleared before the call is scheduled, so the tip is queued once however often this method
    // runs.
    isStunGrenadeTips = false;
    CallLater("StunGrenadeTips", kStunGrenadeTipDelay, [this] { StunGrenadeTips(); });
}

void GameInObject::StunGrenadeTips() const {
    // The hunt may have ended or the screen may have been hidden during the 2.5 seconds of delay,
    // so both are checked again.
    if (!Object().IsActive() || !IsHunting()) return;
    UIDrinkGameObject->SetActive(true);
    Tutorial::Start<Steps::AnestheticTips>();
}

}  // namespace kestrova
