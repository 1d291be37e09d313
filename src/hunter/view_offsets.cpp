#include "hunter/view_offsets.h"

#include "engine/core/random.h"
#include "framework/core/math_util.h"
#include "framework/core/screen_metrics.h"
#include "profile/run_values.h"

namespace kestrova {
namespace {

/// Pixels a frame.
constexpr float kSlowDrag = 3;
constexpr float kFastDrag = 25;
constexpr float kScaleFollowRate = 1.5f;

/// However far the sight zooms, the aim and the sway keep this much of their pace.
constexpr float kSlowestAim = 0.1f;
constexpr float kSlowestSway = 0.5f;

/// Degrees a second for a kick of 1, and how far it may lean from straight up.
constexpr float kKickSpeed = 100;
constexpr int kKickLean = 45;
constexpr float kRecoilDamping = 2;
constexpr float kRecoilStiffness = 50;

/// A squared speed or pull below this counts as none.
constexpr float kAtRest = 0.3f;

}  // namespace

void AimOffset::Update(float zoom, float seconds) {
    const float wanted = MathUtil::ClampScale(glm::length(mTouchDelta), kSlowDrag, kFastDrag,
                                              kSlowScale, kFastScale);
    mTouchScalar =
        engine::Lerp(mTouchScalar, wanted, engine::SmoothStep(0, 1, seconds * kScaleFollowRate));
    mViewOffset += mTouchDelta * MyGlobalDefine::GetScreenScaleRec() * mTouchScalar *
                   std::max(zoom, kSlowestAim);
    ClearDrag();
}

void AimOffset::ClampView(const LookLimits& limits) {
    mViewOffset =
        glm::clamp(mViewOffset, -Vec2(limits.up, limits.left), Vec2(limits.down, limits.right));
}

void Sway::Update(float zoom, float seconds) {
    if (mShake == 0) return;

    const Vec2 rate{RunValues::shakeRateX, RunValues::shakeRateY};
    phase_ = glm::mod(phase_ + rate * std::max(zoom, kSlowestSway) * seconds, 360.0f);

    const Vec2 radians = glm::radians(phase_);
    mShakeOffset = mShake * Vec2(RunValues::shakeAmplitudeX * std::cos(radians.x),
                                 RunValues::shakeAmplitudeY * std::sin(radians.y));
}

void Sway::Reset() {
    mShakeOffset = Vec2(0);
    phase_ = kRestPhase;
}

void RecoilSpring::Kick(float amount) {
    const float lean =
        glm::radians(static_cast<float>(engine::Random::Get().Range(-kKickLean, kKickLean)));
    weaponVelocity += kKickSpeed * amount * Vec2(-std::cos(lean), std::sin(lean));
}

void RecoilSpring::Step(float seconds) {
    weaponVelocity -= kRecoilDamping * seconds * weaponVelocity;
    if (engine::LengthSquared(weaponVelocity) < kAtRest) weaponVelocity = Vec2(0);

    const Vec2 pull = -kRecoilStiffness * weaponOffset;
    if (engine::LengthSquared(pull) > kAtRest) weaponOffset += pull * seconds;
    weaponOffset += weaponVelocity * seconds;
}

}  // namespace kestrova
