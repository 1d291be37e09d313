/*
 * Runs a ring that the player must tap in time, as a state machine stepped once a frame.
 * ShowDialog starts it in Waiting; it then goes through Closing to Open, or to Held in the lesson,
 * and ends through Hit or Breaking in Idle. The counter-attack screen hears of a success at the
 * tap, but of a failure only after the broken ring has faded.
 */
#include "screens/hunt/attack_ring.h"

#include "engine/core/time.h"
#include "profile/player_data_manager.h"
#include "screens/hunt/counter_attack_screen.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {
namespace {

// The scales at which the time for a tap begins and ends.
constexpr float kOpenScale = 0.62f;
constexpr float kLastScale = 0.3f;

constexpr float kClosedAlpha = 0.6f;
constexpr float kFadeSeconds = 1;
constexpr Color kOpenColor = Color::FromHex(0x8FD05A);

// Read afresh at each call, so the tap that ends the lesson also releases the other rings.
bool IsLesson() {
    return !PlayerDataManager::GetAttackGuideState();
}

/// 0..1; something that takes no time is done at once.
float Progress(float time, float length) {
    // A zero length takes the second branch, so nothing is divided by zero.
    return time < length ? time / length : 1;
}

}  // namespace

void UIAttackButton::Describe(Description<UIAttackButton>& type) {
    type.Field("gameInAttackObject", &UIAttackButton::gameInAttackObject)
        .Field("ShowSprite", &UIAttackButton::ShowSprite)
        .Field("InnerMark", &UIAttackButton::InnerMark)
        .Field("ChangeTransform", &UIAttackButton::ChangeTransform)
        .Field("ShowTransform", &UIAttackButton::ShowTransform)
        .Field("buttonClickOkParticle", &UIAttackButton::buttonClickOkParticle)
        .Field("buttonClickNoParticle", &UIAttackButton::buttonClickNoParticle)
        .Method("ClickButton", &UIAttackButton::ClickButton);
}

void UIAttackButton::ShowDialog(const Vec3& pos, float waitTime, float changeTime,
                                float clickTime) {
    theWaitTime = waitTime;
    theChangeTime = changeTime;
    theClickTime = clickTime;
    // A ring without a wait counts as the first one; the lesson treats it differently from those
    // that follow.
    isFirst = waitTime <= 0;
    Begin(State::Waiting);

    Object().SetActive(true);
    Object().SetLocalPosition(pos);
    ShowSprite->sprite = "UI_touchring_1";
    ShowSprite->alpha = InnerMark->alpha = 0;
    InnerMark->color = engine::kWhite;
    ChangeTransform->SetLocalScale(Vec3(1));
    ShowTransform->SetLocalScale(Vec3(1));
}

bool UIAttackButton::IsTappable() const {
    return IsRunning() && (state == State::Open || state == State::Held);
}

void UIAttackButton::ClickButton() {
    // A tap before the ring has closed far enough costs the attempt. Taps while it waits, breaks
    // or fades are ignored by the next check.
    if (state == State::Closing) return Break();
    if (!IsTappable()) return;

    // The leap has hung still for the lesson's first tap.
    if (isFirst && IsLesson()) {
        gameInAttackObject->ReleaseLeap();
        PlayerDataManager::SetAttackGuideState(true);
    }
    buttonClickOkParticle->Play();
    InnerMark->alpha = 0;
    // The state changes before the screen is told, so a tap that arrives during those calls finds
    // nothing left to hit.
    Begin(State::Hit);
    gameInAttackObject->ButtonClick();
    gameInAttackObject->AttackSucceed();
}

void UIAttackButton::Begin(State next) {
    state = next;
    time = 0;
    // Fades start from the opacity at this moment: a ring that breaks at 0.6 is at 0.3 after half
    // a second.
    alpha = ShowSprite->alpha;
}

void UIAttackButton::OnFrame() {
    // During the lesson later rings stand still, and their waiting time does not run either.
    if (!isFirst && IsLesson()) return;
    time += engine::Time::Get().Delta();
    const float faded = Progress(time, kFadeSeconds);

    switch (state) {
        case State::Idle: break;
        case State::Waiting:
            if (time < theWaitTime) break;
            ShowSprite->alpha = InnerMark->alpha = 1;
            Begin(State::Closing);
            break;
        case State::Closing: Close(); break;
        case State::Open: ShrinkAway(); break;
        // There is no time limit here; only a tap leads out. The check keeps the guide from being
        // started again on each frame.
        case State::Held:
            if (!Tutorial::IsAt<MainGuideManager::AttackGuide>()) {
                Tutorial::Start<MainGuideManager::AttackGuide>();
            }
            break;
        case State::Breaking:
            ShowSprite->alpha = alpha * (1 - faded);
            if (faded < 1) break;
            // Idle is set before the report, so if the screen shows this ring again in answer, the
            // new Waiting state is not overwritten.
            Begin(State::Idle);
            gameInAttackObject->AttackFailure();
            break;
        case State::Hit:
            ShowTransform->SetLocalScale(Vec3(1 + faded));
            ShowSprite->alpha = alpha * (1 - faded);
            if (faded >= 1) Begin(State::Idle);
            break;
    }
}

void UIAttackButton::Close() {
    const float progress = Progress(time, theChangeTime);
    // Squaring makes the ring close slowly at first: at half time the scale is 1 - 0.38 * 0.25 =
    // 0.905, where a linear course would give 0.81.
    ChangeTransform->SetLocalScale(Vec3(engine::Lerp(1.0f, kOpenScale, progress * progress)));
    ShowSprite->alpha = engine::Lerp(1.0f, kClosedAlpha, progress);
    if (progress < 1) return;
    InnerMark->color = kOpenColor;
    Begin(isFirst && IsLesson() ? State::Held : State::Open);
}

void UIAttackButton::ShrinkAway() {
    const float progress = Progress(time, theClickTime);
    // Carries on from the scale at which closing ended, so there is no jump; at half time it is
    // 0.46.
    ChangeTransform->SetLocalScale(Vec3(engine::Lerp(kOpenScale, kLastScale, progress)));
    if (progress >= 1) Break();
}

void UIAttackButton::Break() {
    ShowSprite->sprite = "UI_touchring_break";
    InnerMark->alpha = 0;
    buttonClickNoParticle->Play();
    Begin(State::Breaking);
}

}  // namespace kestrova
