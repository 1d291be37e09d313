#pragma once

#include <string>

#include "framework/core/singleton.h"

namespace kestrova {

class Animal;

/// The aim-and-shoot item: turns the camera onto one of the mission's targets, pulls the trigger
/// once, and turns back. Meanwhile every pellet strikes the region that the mission asks for.
///
/// It stands on the camera rig's object.
class AutoShooting final : public SingletonVelmor<AutoShooting> {
public:
    /// Whether the scene has one, and it is at work.
    static bool IsActive() { return Instance() && Instance()->IsAutoShoting(); }

    void OnWake() override;
    void OnFrame() override;

    /// False when no target is in view. A wounded one is preferred to the one nearest the middle.
    bool StartAutoShooting();
    void StopAutoShoooting() { Begin(Phase::Inactive); }
    bool IsAutoShoting() const { return state != Phase::Inactive; }

    /// Null once it has died or left.
    Animal* TargetAnimal() const;
    const std::string& HitBodyName() const { return targetBodyName; }

    /// Only while there is a target.
    Vec3 HitPosition() const;

private:
    enum class Phase { Inactive, Turning, Waiting, Firing, TurningBack };

    void Begin(Phase phase);
    void ShootEnd();
    void PullTrigger();

    /// True when the turn is over.
    bool TurnToward(const Quat& rotation, float seconds);

    Ref<Animal> currentAnimal;
    std::string targetBodyName;
    Phase state = Phase::Inactive;

    /// Of the present turn, 0..1.
    float progress_ = 0;
};

}  // namespace kestrova
