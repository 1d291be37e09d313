/*
 * Turns a zoom amount into the camera's field of view and runs the battery behind the thermal
 * view. Update must be called once a frame: it drains the charge while the view is on and restores
 * it otherwise. An empty battery first uses up its flicker time, then locks and switches the view
 * off.
 */
#include "hunter/weapons/sight.h"

#include "engine/core/time.h"
#include "hunter/effects/view_manager.h"
#include "hunter/player_camera.h"
#include "profile/audio_manager.h"

namespace kestrova {
namespace {

constexpr float kOpenSightMaxPower = 1.5f;

/// Seconds that every battery has beyond its record's; then the flicker's length.
constexpr float kSpareLife = 3;
// A battery life of 10 s flickers for 2 s; one of 30 s would give 6 and is held at 4, and one of 3
// s gives 0.6 and is raised to 1.
constexpr float kFlickerShare = 0.2f;
constexpr float kShortestFlicker = 1;
constexpr float kLongestFlicker = 4;

/// Charge regained in a second, and the charge that lifts the lock.
constexpr float kRechargeRate = 0.005f;
constexpr float kCooledRechargeRate = 0.2f;
constexpr float kUnlockCharge = 0.98f;

void SetFlicker(bool isOn) {
    if (auto* views = ViewManager::Instance()) views->StartFlick = isOn;
}

}  // namespace

Sight::Sight(const WeaponData& weaponData, const WeaponData& nightVisionData)
    : sightType(weaponData.sightType),
      mMinPower(weaponData.minPower),
      mMaxPower(weaponData.maxPower),
      mBatteryLifeTime(nightVisionData.batteryLife + kSpareLife),
      mBufferTime(std::clamp(mBatteryLifeTime * kFlickerShare, kShortestFlicker, kLongestFlicker)),
      mCurrentBufferTime(mBufferTime) {
    if (sightType != SightType::Scope) {
        // Sights without a scope start from no magnification, and a record's maximum of 4 becomes
        // 1.5.
        mMinPower = 1;
        mMaxPower = std::clamp(mMaxPower, 0.0f, kOpenSightMaxPower);
    }
}

void Sight::SetZoomAmount(float amout, bool nowChangeCamera) {
    if (!nowChangeCamera || amout == mZoomAmount) return;
    mZoomAmount = amout;
    SetToSight();
}

void Sight::SetToSight() const {
    if (auto* rig = PlayerCamera::Instance()) rig->SetFovFromPower(Power());
}

bool Sight::isCanUse() const {
    // A locked battery that regains 0.005 a second from empty needs more than 196 s to pass this
    // mark.
    return mCharge > (isOver ? kUnlockCharge : 0);
}

void Sight::SightInfraredEnable(bool isEnable) {
    UseBattery = isEnable;
    if (auto* views = ViewManager::Instance()) {
        isEnable ? views->SetInfrareMode() : views->SetDefaultMode();
    }
    if (isEnable && mCharge > 0) Sounds().PlaySound(AudioManager::UIWeaponIR);
}

void Sight::SetIsDraing(bool isCooled) {
    isdraing = isCooled;
    if (!isCooled) return;
    isOver = false;
    SetFlicker(false);
    SetThermalLuminance(1);
}

void Sight::Update() {
    const float seconds = engine::Time::Get().Delta();
    if (UseBattery && !isdraing) return Drain(seconds);

    // Refilled whenever the battery is not draining, so the next flicker has its full length.
    mCurrentBufferTime = mBufferTime;
    mCharge = std::min(mCharge + seconds * (isdraing ? kCooledRechargeRate : kRechargeRate), 1.0f);
}

void Sight::Drain(float seconds) {
    // Judged before this frame's drain, so the flicker is already off in the frame that locks the
    // battery.
    SetFlicker(mCharge <= 0 && mCurrentBufferTime > 0);
    if (mCharge > 0) {
        if (mBatteryLifeTime > 0) mCharge = std::max(mCharge - seconds / mBatteryLifeTime, 0.0f);
    } else if (mCurrentBufferTime > 0) {
        mCurrentBufferTime = std::max(mCurrentBufferTime - seconds, 0.0f);
    } else {
        isOver = true;
        SightInfraredEnable(false);
    }
}

}  // namespace kestrova
