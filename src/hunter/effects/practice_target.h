#pragma once

#include "engine/core/curve.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

struct WeaponData;

/// The hinge of a practice target: it swings when hit, falls when its health is gone, and gets up.
///
/// It owns its object's local rotation, which is all pitch.
class SampleHarmonic final : public Component {
public:
    enum class State { Resting = -1, Swinging, Falling, Lying, Rising };

    static constexpr float kUpright = 270;
    static constexpr float kFallen = 175;

    static void Describe(Description<SampleHarmonic>& type);

    /// Once for each pellet. A target that is down ignores it.
    void Hit(const WeaponData& weaponData);

    State CurrentState() const { return type; }

    void OnEnable() override;
    void OnFrame() override;

    /// For a hit of the reference damage: the period, the amplitude lost a second, and the swing's
    /// half-width. Up to twice that damage swings it faster, longer and wider.
    float CycleT = 0.1f;
    float Damping = 0.5f;
    float AngelDiff = 50;
    float Phase = -90;
    float targetHealthValue = 100;
    float referenceDamageValue = 100;

    /// The share of the rest of the fall that each frame takes, over the fall's one second.
    engine::Curve curve1;

private:
    void Swing(float seconds);
    void Fall(float seconds);
    void Rise(float seconds);
    void SetPitch(float degrees);

    State type = State::Resting;
    float AmplitudeA = 1;
    float strength_ = 1;
    float currentHealthValue = 0;

    /// Since the last hit.
    float time = 0;

    /// The game time at which it gets up.
    double waitTime = 0;

    /// Kept here because angles near upright do not read back from a rotation as they were set.
    float pitch_ = kUpright;
};

}  // namespace kestrova
