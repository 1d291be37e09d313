/*
 * Moves a hinged target through a cycle of states that Hit starts and OnFrame advances. A hit sets
 * the strength, takes off health and chooses between swinging and falling; a fall then leads by
 * itself through lying and rising to a swing of no amplitude. Swing and Fall share the clock
 * `time`, which a hit that counts sets back to zero. Fall and Rise work from the angle that
 * SetPitch last stored.
 */
#include "hunter/effects/practice_target.h"

#include "content/data/weapon_data.h"
#include "engine/core/time.h"

namespace kestrova {
namespace {

using engine::Time;

constexpr float kGreatestStrength = 2;
constexpr float kFallSeconds = 1;
constexpr float kLyingSeconds = 0.5f;
constexpr float kRiseRate = 8;
constexpr float kUprightTolerance = 0.1f;

}  // namespace

void SampleHarmonic::Describe(Description<SampleHarmonic>& type) {
    type.Field("CycleT", &SampleHarmonic::CycleT)
        .Field("Damping", &SampleHarmonic::Damping)
        .Field("AngelDiff", &SampleHarmonic::AngelDiff)
        .Field("Phase", &SampleHarmonic::Phase)
        .Field("targetHealthValue", &SampleHarmonic::targetHealthValue)
        .Field("referenceDamageValue", &SampleHarmonic::referenceDamageValue)
        .Field("curve1", &SampleHarmonic::curve1);
}

void SampleHarmonic::OnEnable() {
    time = 0;
    currentHealthValue = targetHealthValue;
    type = State::Resting;
    SetPitch(kUpright);
}

void SampleHarmonic::Hit(const WeaponData& weaponData) {
    if (currentHealthValue <= 0) return;

    // With a reference of 100, damage 40 gives 1, 150 gives 1.5 and 300 gives 2.
    strength_ = std::clamp(weaponData.damage / referenceDamageValue, 1.0f, kGreatestStrength);
    AmplitudeA = 1;
    time = 0;
    // The damage is that of the whole shot: 80 over 8 pellets takes 10 at each call.
    currentHealthValue -= weaponData.damage / static_cast<float>(weaponData.numsShot);
    type = currentHealthValue > 0 ? State::Swinging : State::Falling;
}

void SampleHarmonic::OnFrame() {
    const float seconds = Time::Get().Delta();
    switch (type) {
        case State::Resting: break;
        case State::Swinging: Swing(seconds); break;
        case State::Falling: Fall(seconds); break;
        case State::Lying:
            if (Time::Get().Now() > waitTime) type = State::Rising;
            break;
        case State::Rising: Rise(seconds); break;
    }
}

void SampleHarmonic::Swing(float seconds) {
    time += seconds;
    // At the default phase of -90 degrees the cosine is 0, so the swing starts from upright.
    const float phase = Phase + time * 360 * strength_ / CycleT;
    const float swing = AmplitudeA * std::cos(phase * engine::kDegreesToRadians);
    SetPitch(kUpright + swing * AngelDiff * strength_);
    // From 1, at the default damping, this reaches 0 after 2 seconds at strength 1 and 4 at
    // strength 2. The state stays Swinging, held upright.
    AmplitudeA = std::max(0.0f, AmplitudeA - Damping / strength_ * seconds);
}

void SampleHarmonic::Fall(float seconds) {
    time += seconds;
    if (time > kFallSeconds) {
        time = kFallSeconds;
        type = State::Lying;
        waitTime = Time::Get().Now() + kLyingSeconds;
    }
    // The share is of what remains from the current pitch, so two frames of 0.5 leave a quarter.
    SetPitch(engine::Lerp(pitch_, kFallen, curve1.Evaluate(time)));
}

void SampleHarmonic::Rise(float seconds) {
    SetPitch(engine::Lerp(pitch_, kUpright, seconds * kRiseRate));
    if (std::abs(pitch_ - kUpright) >= kUprightTolerance) return;

    AmplitudeA = 0;
    time = 0;
    // Health returns only once upright, which is why hits are ignored until then.
    currentHealthValue = targetHealthValue;
    type = State::Swinging;
}

void SampleHarmonic::SetPitch(float degrees) {
    pitch_ = degrees;
    Object().SetLocalEulerAngles({degrees, 0, 0});
}

}  // namespace kestrova
