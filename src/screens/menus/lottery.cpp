/*
 * Runs the prize wheel from payment to reward. A click pays with a free spin or gold, a weighted
 * roll picks the sector, and the wheel is turned to an angle inside that sector, so the animation
 * shows a result that is already fixed. The turn runs as a routine over many frames and calls back
 * when it ends, and only then is the prize granted and announced. Between the two, SetTurning
 * locks the button, the screen state and the top bar, and its two calls must stay paired.
 */
#include "screens/menus/lottery.h"

#include <array>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets/ui_particle_system.h"
#include "profile/audio_manager.h"
#include "profile/host/host_bridge.h"
#include "profile/player_data_manager.h"
#include "screens/backdrop.h"
#include "screens/currency_store.h"
#include "screens/menus/announcements.h"
#include "screens/menus/reward.h"
#include "screens/menus/top_bar.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;
using enum REWARDTYPE;

// The weight is the number of rolls out of kTotalWeight that win this prize.
struct Prize {
    Reward reward;
    int weight = 0;
};

/// In the order of the wheel's sectors.
constexpr auto kPrizes = std::to_array<Prize>({
    {{MOENY, 350}, 25},
    {{GOLD, 20}, 5},
    {{ANESTHETIC, 1}, 25},
    {{COOLANT, 2}, 25},
    {{AUTOSHOT, 1}, 10},
    {{RELIVE, 1}, 10},
});
// Must equal the sum of the weights above: 25 + 5 + 25 + 25 + 10 + 10. If it were larger, the
// extra rolls would all go to the last prize.
constexpr int kTotalWeight = 100;

// Six prizes of 60 degrees fill the circle, so a change in the number of prizes needs a new angle
// here.
constexpr int kSectorDegrees = 60;
constexpr int kWholeTurnsDegrees = 5 * 360;

/// The wheel never stops so near a sector's edge that the prize is in doubt.
constexpr int kEdgeDegrees = 5;
constexpr float kTurnSeconds = 8;
constexpr float kSoundFadeSeconds = 4;

}  // namespace

void TurnTableControl::Describe(Description<TurnTableControl>& type) {
    type.Field("CurveAngelLerp", &TurnTableControl::CurveAngelLerp);
}

// A call that is ignored also drops its turnEnd, so the caller must not wait for it.
void TurnTableControl::StartTurn(float angel, float time, TurnEnd turnEnd) {
    if (!turn_.IsRunning()) turn_ = StartRoutine(Turn(angel, time, std::move(turnEnd)));
}

// Time runs down from `time` to 0, and the curve turns the share of time left into the share of
// the turn left. If it gives 0.25 halfway through, the wheel has already covered three quarters of
// the angle.
Routine TurnTableControl::Turn(float angel, float time, TurnEnd turnEnd) {
    const float startAngel = CurrentAngel();
    Sounds().PlaySound(AudioManager::UILottery, true, 0, 0, 0);

    bool isFadeOut = false;
    for (float left = time; left >= 0; left -= engine::Time::Get().Delta()) {
        const float shareLeft = std::clamp(CurveAngelLerp.Evaluate(left / time), 0.0f, 1.0f);
        Object().SetLocalEulerAngles({0, 0, startAngel + (1 - shareLeft) * angel});
        // The exchange lets this happen once. The sound fades over exactly the time that is left,
        // so it ends with the wheel.
        if (left <= kSoundFadeSeconds && !std::exchange(isFadeOut, true)) {
            Sounds().Stop(AudioManager::UILottery, left);
        }
        co_await engine::NextFrame();
    }
    // The last frame of the loop seldom falls on a time left of exactly 0, so the final angle is
    // set outright before the end is reported.
    Object().SetLocalEulerAngles({0, 0, startAngel + angel});
    turnEnd();
}

void UILotteryObject::Describe(Description<UILotteryObject>& type) {
    type.Inherit<AnimatedPanel>()
        .Field("turnTableControl", &UILotteryObject::turnTableControl)
        .Field("TurnButton", &UILotteryObject::TurnButton)
        .Field("FreeTurnObject", &UILotteryObject::FreeTurnObject)
        .Field("NeedBuyTurnObject", &UILotteryObject::NeedBuyTurnObject)
        .Field("BuyConisLabel", &UILotteryObject::BuyConisLabel)
        .Field("PointLights", &UILotteryObject::PointLights)
        .Field("PlayParticlesSystem", &UILotteryObject::PlayParticlesSystem);
}

// Takes the weights off the roll until it fits. A roll of 52 loses 25 and then 5, and the
// remaining 22 is below 25, so sector 2 wins. The loop cannot step past the last prize, whatever
// the roll.
int UILotteryObject::PrizeFor(int roll) {
    int prize = 0;
    while (prize + 1 < std::ssize(kPrizes) && roll >= kPrizes[prize].weight) {
        roll -= kPrizes[prize++].weight;
    }
    return prize;
}

void UILotteryObject::Open(UIState*, const Arguments&) {
    ShowBackdrop(Backdrop::Blurred);
    engine::Random::Get().Reseed(static_cast<std::int64_t>(engine::Time::Get().Now()));
    Profile::GetFreeDataTimes();
    UpdateState();
    HostBridge::DisableFeatureView();
}

void UILotteryObject::UpdateState() {
    isFree_ = Profile::GetCurrentFreeTimes() > 0;
    FreeTurnObject->SetActive(isFree_);
    NeedBuyTurnObject->SetActive(!isFree_);
    BuyConisLabel->text = std::to_string(Profile::lotteryPrice);
}

void UILotteryObject::Click(std::string_view name) {
    // A spin that began while the screen was leaving would be paid for and never end.
    if (name == "lottery_button_bk" && getCurrentState()->Enable() && PayForTurn()) StartTurn();
}

// isFree_ keeps the value from before the payment, so the event at the end still tells a free spin
// from a bought one even when the last free one has just been used. The flag it sends is TRUE for
// a bought spin.
bool UILotteryObject::PayForTurn() {
    if (isFree_) {
        Profile::UseFreeTimes();
        if (Profile::GetCurrentFreeTimes() <= 0) Profile::SaveFreeDataTimes();
    } else if (!PayGoldOrOpenStore(Profile::lotteryPrice)) {
        HostBridge::FlurrySend(HostBridge::FlurryBuyJumpEvent, "gold", "lottery");
        return false;
    }
    HostBridge::FlurrySend(HostBridge::FlurryLotteryEvent, HostBridge::FlurryLotteryJoin,
                           isFree_ ? "FALSE" : "TRUE");
    return true;
}

void UILotteryObject::StartTurn() {
    engine::Random& random = engine::Random::Get();
    const int prize = PrizeFor(random.Range(0, kTotalWeight));
    // The angle at which the wheel should rest, plus the whole turns. For prize 2 and a random 20
    // this is 1800 + 120 + 20 = 1940, which rests at 140, inside the sector from 120 to 180.
    const int stop = kWholeTurnsDegrees + kSectorDegrees * prize +
                     random.Range(kEdgeDegrees, kSectorDegrees - kEdgeDegrees);

    SetTurning(true);
    // The control turns by a difference, so the present angle is taken off. From 200, a stop at
    // 1940 needs a turn of 1740. As the angle is at most 360, the wheel always makes more than
    // four full turns.
    turnTableControl->StartTurn(static_cast<float>(stop) - turnTableControl->CurrentAngel(),
                                kTurnSeconds, [this, prize] { TurnEnd(prize); });
}

void UILotteryObject::TurnEnd(int prize) {
    const Reward& reward = kPrizes[prize].reward;
    reward.Grant();
    SetTurning(false);

    // Now, so that the button names its price however the dialog is closed.
    UpdateState();
    UIManager::Instance()->OpenDialog("BounsDialog", {}, {},
                                      {DailyBounsDialog::kLottery, reward.type, reward.count});
}

// Disabling the state also stops Click, which checks it before taking a payment. Whatever is
// locked here with true is released by the call with false in TurnEnd.
void UILotteryObject::SetTurning(bool isTurning) {
    using engine::ui::Tween;
    TurnButton->SetEnabled(!isTurning);
    getCurrentState()->SetEnable(!isTurning);
    TopBar::SetBackEnable(!isTurning);

    // A lamp that is told to stop finishes its blink.
    for (Tween* lamp : PointLights->GetComponentsInChildren<engine::ui::AlphaTween>()) {
        lamp->style = isTurning ? Tween::Style::Loop : Tween::Style::Once;
        if (isTurning) lamp->Restart();
    }

    if (!PlayParticlesSystem) return;
    if (!isTurning) return PlayParticlesSystem->StopSystem();
    PlayParticlesSystem->SetEnabled(true);
    PlayParticlesSystem->ResetSystem();
}

}  // namespace kestrova
