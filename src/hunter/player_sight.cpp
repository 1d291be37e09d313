/*
 * Moves the gun between hip and eye as a pose from 0 to 1, and keeps zoom, scope and reticle in
 * step with it. IdleToSight and SightToIdle start a transition, the update methods advance it, and
 * it ends in Aimed or Hip. A press of the sight button or a charge can turn it round once on the
 * way, while DropSight skips the motion altogether.
 */
#include "engine/core/time.h"
#include "framework/core/math_util.h"
#include "framework/core/scene_names.h"
#include "hunter/player.h"
#include "hunter/services.h"

namespace kestrova {
namespace {

constexpr float kFallbackLoweringTime = 0.4f;

}  // namespace

void Player::IdleToSight(float time) {
    if (!mWeapon || !mPlayerCamera) return;
    mWeapon->IsScopeEnable = true;
    mWeapon->Clips().StopAnim();
    StartTransition(Mode::Raising, time);
}

void Player::SightToIdle(float time) {
    if (!mWeapon || !mPlayerCamera) return;
    StartTransition(Mode::Lowering, time);
    // A negative time has already been replaced by the weapon's own, so this catches a zero or a
    // weapon without a usable time.
    if (animTime <= 0) {
        Log::Warning("sight to idle Data erro!!!");
        animTime = kFallbackLoweringTime;
    }
    LeaveScope();
}

void Player::ReturnToSight(float time) {
    // A reload that ends after the hunt has must not wake the hunter again.
    if (playerType == Mode::Inactive) return;
    // A charge keeps the gun down, since the hunter is about to lose or lower it.
    if (IsMenuScene() || (HunterServices::Get().IsMissionPlaying() && !IsAttackState)) {
        IdleToSight(time);
    }
}

void Player::StartTransition(Mode mode, float time) {
    playerType = mode;
    animTime = time < 0 ? mWeapon->CurrentWeaponData().animTime : time;
    currentTime = 0;
    pose_ = startPose_ = mode == Mode::Raising ? 0 : 1;
    isReversed_ = false;
}

void Player::Reverse(float time) {
    playerType = playerType == Mode::Raising ? Mode::Lowering : Mode::Raising;
    animTime = time;
    currentTime = 0;
    // Starts from the pose reached, so the gun does not jump.
    startPose_ = pose_;
    isReversed_ = true;
}

void Player::UpdateIdleToSight() {
    // During a charge animTime may already hold the time the charge allows.
    if (!isReversed_ && IsAttackState) return Reverse(animTime);
    // The way back lasts as long as the way so far: 0.1 s into a raise of 0.4 s, the gun is down
    // after another 0.1 s.
    if (!isReversed_ && mTouchEvent == TouchEvent::Sight) return Reverse(currentTime);
    if (AdvanceTransition()) FinishRaising();
}

void Player::UpdateSightToIdle() {
    if (!isReversed_ && mTouchEvent == TouchEvent::Sight) {
        mWeapon->IsScopeEnable = true;
        if (isWeaponIdle()) mWeapon->Clips().StopAnim();
        return Reverse(currentTime);
    }

    mWeapon->IsScopeEnable = false;
    if (AdvanceTransition()) {
        mPlayerCamera->SetDefaultFov();
        playerType = Mode::Hip;
    }
}

bool Player::AdvanceTransition() {
    currentTime += engine::Time::Get().Delta();
    const bool hasArrived = currentTime >= animTime;
    const float endPose = playerType == Mode::Raising ? 1 : 0;
    // Testing for arrival first lands exactly on the end pose and keeps a zero animTime from being
    // divided by.
    pose_ =
        hasArrived ? endPose : MathUtil::SmoothLerpTo(startPose_, endPose, currentTime / animTime);

    // Open sights zoom as they come up; a scope only once it is at the eye.
    mWeapon->SetPose(pose_);
    mWeapon->Sight().SetZoomAmount(pose_, !mWeapon->HasScope());
    // The reticle fades as the gun comes up: a pose of 0.25 leaves an alpha of 0.75.
    SetWeaponSightReticleAlpha(WeaponVisbile ? 1 - pose_ : 0);
    return hasArrived;
}

void Player::FinishRaising() {
    playerType = Mode::Aimed;
    if (mWeapon->HasScope()) {
        ShowScope(true);
        SetWeaponVisual(false);
    }
    mPlayerCamera->SetShake(mWeapon->CurrentWeaponData().Shake);
    mWeapon->Sight().SetToSight();
}

void Player::LeaveScope() {
    if (mWeapon->HasScope()) {
        ShowScope(false);
        SetWeaponVisual(true);
        mPlayerCamera->SetDefaultFov();
    }
    mPlayerCamera->SetShake(0);
}

void Player::DropSight() {
    if (!SightState() && !PlayerSightTurn()) return;
    LeaveScope();
    // LeaveScope resets the view only for a scope; open sights have zoomed too.
    mPlayerCamera->SetDefaultFov();
    mWeapon->IsScopeEnable = false;
    playerType = Mode::Hip;
}

void Player::ShowScope(bool isShown) {
    if (SightObject) SightObject->SetActive(isShown);
}

}  // namespace kestrova
