/*
 * Plays the clips of one counter and, when it is won, watches for the clip's end to give control
 * back to the player. SetState starts everything, and OnFrame acts in the Success state alone; In
 * and Failure hold their last pose until another state is set.
 */
#include "hunter/near_weapon.h"

#include "engine/animation/clip_player.h"
#include "framework/core/performance_manager.h"
#include "hunter/effects/pooled_effects.h"
#include "hunter/player.h"

namespace kestrova {
namespace {

constexpr const char* kBloodEffect = "FX/AnimalBloodEffect";
constexpr float kBloodDelay = 0.15f;
constexpr float kBloodTime = 1.5f;

void ShowBlood() {
    if (IsLowestTier()) return;
    if (SceneObject* blood = TakeFromPool(kBloodEffect)) {
        blood->SetActive(true);
        ReturnToPool(blood, kBloodEffect, kBloodTime);
    }
}

}  // namespace

void NearWeapon::SetState(State id) {
    state_ = id;
    // Comes first, so that blood still waiting from an earlier state cannot appear in the new one.
    CancelCalls();
    switch (id) {
        case State::In: Play("StartCounter", engine::WrapMode::Hold); break;
        case State::Failure: Play("FailureCounter", engine::WrapMode::Hold); break;
        case State::Success:
            Play("SuccessfulCounter", engine::WrapMode::Once);
            CallLater("ShowBlood", kBloodDelay, ShowBlood);
            break;
        case State::None: break;
    }
}

void NearWeapon::Play(std::string_view name, engine::WrapMode wrap) {
    auto* clips = Object().GetComponentInChildren<engine::ClipPlayer>();
    if (!clips) return;
    clips->Stop();
    if (engine::ClipState* clip = clips->Play(name)) clip->wrap = wrap;
}

void NearWeapon::OnFrame() {
    if (state_ != State::Success) return;
    const auto* clips = Object().GetComponentInChildren<engine::ClipPlayer>();
    if (clips && clips->IsPlaying()) return;

    // With no clip player the counter counts as over at once. Leaving Success before the call
    // keeps the hand-back to a single time.
    SetState(State::None);
    if (Player* player = Player::Current()) player->FinishAttackState();
}

void NearWeapon::SetWeaponVisual(bool visual) {
    for (auto* skin : Object().GetComponentsInChildren<engine::Renderer>())
        skin->SetEnabled(visual);
}

}  // namespace kestrova
