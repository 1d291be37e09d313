// The steps in a mission: the first hunt and its result, the rifle's and the goggles' parts of
// their lessons, and the tips for the items and the counter-attack.

#include "framework/core/messager.h"
#include "hunter/weapons/weapon.h"
#include "profile/player_data_manager.h"
#include "screens/hunt/counter_attack_screen.h"
#include "screens/hunt/hud.h"
#include "screens/hunt/hunt_context.h"
#include "screens/hunt/preview_screen.h"
#include "screens/hunt/result_screen.h"
#include "tutorial/steps.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;
using Steps = MainGuideManager;

// The delays and durations here are in seconds. The fingers come up a moment after the text, and
// the last three durations are handed to EndLater, which ends a tip that the player leaves alone.
constexpr float kFingerDelay = 0.5f;
constexpr float kRingFingerDelay = 0.1f;
constexpr float kSwipeDelay = 0.2f;
constexpr float kOpenSightDelay = 0.15f;
constexpr float kKillTextSeconds = 1;
constexpr float kAimAndShootSeconds = 5;
constexpr float kStunGrenadeSeconds = 8;
constexpr float kCoolantSeconds = 5;
constexpr int kShort = 1;

GameInObject* Hud() {
    return Lesson::Screen<GameInObject>(hunt::kHud);
}

GameOverObject* Result() {
    return Lesson::Screen<GameOverObject>(hunt::kResult);
}

/// Keeps the result's text off its badge and the rows of the reward.
void KeepClearOfTheReward(GameOverObject* result) {
    // Must be called after ShowContent, which clears the list of subjects. Without a result screen
    // the text simply stays at its anchor, subject to the lifted control.
    if (!result) return;
    UIGuideManager::Instance()->KeepClearOf({result->WonObject, result->LostObject,
                                             result->UIUnlockStartObject, result->ScrolViewObject,
                                             result->Object().Find("Sum", engine::Search::All)});
}

/// Points at a control of the hunting screen a moment later, showing it if `isShown`. The hunt
/// goes on under the text, without the mask.
void PointAtHud(Ref<SceneObject> GameInObject::*control, bool isShown = false) {
    auto& overlay = *UIGuideManager::Instance();
    // Done before the checks below, so that the hunt stays playable even if the control is
    // missing. It has to follow ShowContent, which switches the mask on.
    overlay.SetBlackEnable(false);
    GameInObject* hud = Hud();
    SceneObject* shown = hud ? (hud->*control).Get() : nullptr;
    if (!shown) return;
    if (isShown) shown->SetActive(true);
    overlay.KeepClearOf({shown});
    overlay.DelayShowArrow(*shown, kFingerDelay);
}

}  // namespace

void Steps::TargetShow::Begin() {
    // At the top, over the sky: the preview frames the quarry between the text and its panel.
    constexpr Vec2 kTop(0, 0.5f);
    // The anchor is half the interface above the middle, at its very edge, and the placement pulls
    // it in. At 480 units high, 0.5 gives 240, but a box reaching 75 units above its origin stops
    // at 232 - 75 = 157.
    Overlay().ShowContent(
        "Recently, we heard that someone is planning to take over the Gemsboks. Come on show me "
        "your skills and bring it back.",
        kTop);
    if (auto* preview = Screen<GameInPreviewObject>(hunt::kPreview)) {
        Overlay().ShowArrow(*preview->TouchEventObject);
    }
    Overlay().ShowGirl();
}

void Steps::TargetShow::Finish() {
    HideTip();
    // The old tip is already hidden, so the screen is free of text for the 0.2 seconds until the
    // next step.
    Tutor().StartGuide<FingerMove>(kSwipeDelay);
    Overlay().HideGirl();
}

void Steps::FingerMove::Begin() {
    constexpr Vec2 kSwipe(0, 0.1f);
    Overlay().ShowContent("Move your finger on the screen.Try to find your target.",
                          Vec2(0.18f, 0.25f), kShort);
    // The order matters: ShowArrow places the finger and stops its swipe, and PlayFingerMove then
    // starts the swipe from there. The mask goes off last, because ShowContent has switched it on.
    Overlay().ShowArrow(kSwipe);
    Overlay().PlayFingerMove();
    Overlay().SetBlackEnable(false);
}

void Steps::FingerMove::Finish() {
    HideTip();
    Tutor().StartGuide<ShotTarget>();
}

void Steps::ShotTarget::Begin() {
    // Until both the base and the rifle lesson are done, the plain text appears. With those done
    // and the thermal one open, it asks for the lung. With all three done there is no text, but
    // the finger still points at the button.
    const char* text = !Profile::GetBaseGuideState() || !Profile::GetRifleGuideState()
                           ? "Aim and shot when you are ready!"
                       : !Profile::GetThermalGuideState()
                           ? "Aim at the [65ea37]Lung[-], get a one shot kill."
                           : nullptr;
    if (text) Overlay().ShowContent(text, Vec2(0, -0.35f), kShort);
    PointAtHud(&GameInObject::ShotButtonGameObject, true);

    // One subscription, however often the step starts, and none beyond the scene.
    MainGuideManager* tutor = &Tutor();
    Messager::OnWeaponEffectAction.RemoveAll(tutor);
    Messager::OnWeaponEffectAction.Add(
        tutor, [tutor](Weapon&, bool, const Vec3&) { tutor->EndGuide<ShotTarget>(); });
}

void Steps::ShotTarget::Finish() {
    HideTip();
    Messager::OnWeaponEffectAction.RemoveAll(&Tutor());
    // Goes on only in the first hunt, and only while this step is still the current one. When
    // BaseGuideSuccess ends an unfinished ShotTarget, the current step is already
    // BaseGuideSuccess, so ShotNextTarget does not start over the result.
    if (!Profile::GetBaseGuideState() && Tutor().GuideState<ShotTarget>()) {
        Tutor().StartGuide<ShotNextTarget>();
    }
}

// Shows nothing at first; the text waits for a kill. Removing the tutor's earlier subscription
// keeps a repeated start from handling one kill twice.
void Steps::ShotNextTarget::Begin() {
    MainGuideManager* tutor = &Tutor();
    Messager::onAnimalKilledAction.RemoveAll(tutor);
    Messager::onAnimalKilledAction.Add(tutor, [tutor](Animal&) {
        auto& overlay = *UIGuideManager::Instance();
        // The text must come before EndGuide. Finish schedules its hiding, and ShowContent cancels
        // a waiting hide, so in the opposite order the text would stay up.
        overlay.ShowContent("Well done! You need to hunt one more Gemsbok.", Vec2(0, 0.25f),
                            kShort);
        overlay.SetBlackEnable(false);
        tutor->EndGuide<ShotNextTarget>();
    });
}

void Steps::ShotNextTarget::Finish() {
    // Leaves the praise readable for a second. If another step shows its text within that time,
    // ShowContent cancels this hide.
    Overlay().HideContent(kKillTextSeconds);
    Messager::onAnimalKilledAction.RemoveAll(&Tutor());
}

void Steps::BaseGuideSuccess::Begin() {
    // Whatever the hunt left running ends first; this step is already the current one.
    if (Guide* before = Tutor().previousGuide; before && !before->IsDone()) before->EndGuide();
    // Ending the earlier step may have scheduled a hide, as ShotNextTarget does. Showing the new
    // text afterwards cancels it.
    Overlay().ShowContent(
        "Hmm, seems like you have a hunter's potential. In Trials of Hunter, you will receive "
        "Medals. They are important passport to unlock Blasted Grasslands.");
    auto* result = Result();
    KeepClearOfTheReward(result);
    // Passing null is deliberate: Lift then sets a watch on a missing control, and the tutorial
    // lets go instead of leaving the player behind the mask.
    Lift(result ? result->NextButtonParent.Get() : nullptr);
    Overlay().SetBlackAlpha(Lesson::kMaskAlpha);
    Overlay().ShowGirl();
}

void Steps::BaseGuideSuccess::Finish() {
    Overlay().HideContent();
    // From here on, the end of ShotTarget no longer leads to ShotNextTarget.
    Profile::SetBaseGuideState(true);
    Overlay().HideGirl();
    Tutor().isGuideIng = false;
}

void Steps::BaseGuideFail::Begin() {
    if (Tutor().isRuning()) Tutor().EndGuide<ShotNextTarget>();
    Overlay().ShowContent(
        "Oh, what a shame, you've almost succeeded! Come on. Get ready for another try!");
    auto* result = Result();
    KeepClearOfTheReward(result);
    Lift(result ? result->RetryButtonParent.Get() : nullptr);
    Overlay().SetBlackAlpha(Lesson::kMaskAlpha);
}

void Steps::BaseGuideFail::Finish() {
    // Neither the profile nor isGuideIng changes here, so the base lesson still counts as undone
    // and the tutorial goes on into the retry.
    Overlay().HideContent();
}

void Steps::AutoShotingGuide::Begin() {
    Overlay().ShowContent("Kudu is running off, try to use Aim&Shoot to shoot it.", Vec2(0, 0.2f),
                          kShort);
    PointAtHud(&GameInObject::AutoShotingGameObject, true);
    EndLater<AutoShotingGuide>(kAimAndShootSeconds);
}

void Steps::AutoShotingGuide::Finish() {
    HideTip();
    // Saved at the end, so a tip cut short by leaving the scene is not recorded as seen.
    // BatteryUseTips saves in Begin instead.
    Profile::SetAutoShotGuideState(true);
    Tutor().isGuideIng = false;
}

void Steps::RifleSight::Begin() {
    Overlay().ShowContent("Tap here to bring up your sight.It will make it easier to target.",
                          Vec2(-0.2f, -0.1f), kShort);
    PointAtHud(&GameInObject::SightButtonGameObject);
}

void Steps::RifleSight::Finish() {
    HideTip();
}

void Steps::UseThermalVision::Begin() {
    Overlay().ShowContent(
        "You need Thermal Vision Goggles in this level. Use it to target the lung and give a "
        "fatal shot.",
        Vec2(0, 0.25f));
    PointAtHud(&GameInObject::UIInfraredGameObject);
}

void Steps::UseThermalVision::Finish() {
    HideTip();
    // OpenSight brings no text of its own, only the finger on the sight button, so the tip is
    // hidden before it starts.
    Tutor().StartGuide<OpenSight>(kOpenSightDelay);
}

void Steps::OpenSight::Begin() {
    PointAtHud(&GameInObject::SightButtonGameObject, true);
}

void Steps::OpenSight::Finish() {
    HideTip();
}

void Steps::AttackGuide::Begin() {
    Overlay().ShowContent("Tap the button at proper timing to eliminate your target.",
                          Vec2(0, -0.15f), kShort);
    auto* counter = Screen<GameInAttackObject>(hunt::kCounterAttack);
    // The list may be empty and its first entry null; then only the text appears. The control
    // belongs to the counter-attack screen, so PointAtHud, which looks on the hunting screen,
    // cannot serve here.
    if (counter && !counter->uiAttackButtons.empty() && counter->uiAttackButtons.front()) {
        Overlay().KeepClearOf({&counter->uiAttackButtons.front()->Object()});
        Overlay().DelayShowArrow(counter->uiAttackButtons.front()->Object(), kRingFingerDelay);
    }
    // Outside the check, so that the mask never blocks the counter-attack, even if no button was
    // found.
    Overlay().SetBlackEnable(false);
}

void Steps::AttackGuide::Finish() {
    HideTip();
}

void Steps::AnestheticTips::Begin() {
    Overlay().ShowContent(
        "You can use Anesthetic Projectile make animals numbness in a period time.", Vec2(0, 0.2f),
        kShort);
    PointAtHud(&GameInObject::UIDrinkGameObject);
    EndLater<AnestheticTips>(kStunGrenadeSeconds);
}

void Steps::AnestheticTips::Finish() {
    HideTip();
    Tutor().isGuideIng = false;
    Profile::SetDrinkGuideState(true);
}

void Steps::BatteryUseTips::Begin() {
    Overlay().ShowContent(
        "You've almost done it. Try to use Coolant to for more time on using Thermal Vision "
        "Goggles.",
        Vec2(0, 0.2f));
    PointAtHud(&GameInObject::UIBatteryGameObject);
    // Saved as soon as the tip is shown, so it counts as seen even if the scene goes before the
    // five seconds are up.
    Profile::SetBatteryGuideState(true);
    EndLater<BatteryUseTips>(kCoolantSeconds);
}

void Steps::BatteryUseTips::Finish() {
    HideTip();
    Tutor().isGuideIng = false;
}

}  // namespace kestrova
