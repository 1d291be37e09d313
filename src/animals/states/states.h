#pragma once

#include "animals/animal.h"

/// The eleven states of an animal. Only `Attack` is known outside this folder.
namespace kestrova::behaviour {

using Machine = StateMachine<Animal>;
using Clip = AnimationType;

/// `Idle`, `Walk` and `Vigilance`.
void AddCalmStates(Machine& machine);

/// `Flee`, `Hit`, `Stun` and `Die`.
void AddDangerStates(Machine& machine);

/// `AttackRun` and `Attack`.
void AddChargeStates(Machine& machine);

/// `BirdFly` and `BirdDie`.
void AddBirdStates(Machine& machine);

template <class T>
void Add(Machine& machine, AnimalState id) {
    machine.AddState(std::make_unique<T>(machine.BaseObject()), id);
}

/// Cross-fades, in seconds.
inline constexpr float kQuickFade = 0.2f;
inline constexpr float kFade = 0.3f;
inline constexpr float kSlowFade = 0.33f;

/// What all the states share.
class State : public FSMState<Animal> {
public:
    using FSMState::Enter;

    explicit State(Animal& owner) : FSMState(owner), animal(owner) {}

protected:
    static float Delta();

    /// Counts `seconds` down by this frame; true once they have run out.
    static bool CountDown(float& seconds) { return (seconds -= Delta()) <= 0; }

    Vec3 ToHunter() const;

    /// Keeps the animal from running into others.
    std::unique_ptr<Adjustor> Separation() const;

    Animal& animal;
};

/// A turn on the spot to face the hunter.
struct TurnToHunter {
    TurnToHunter() = default;
    explicit TurnToHunter(const Animal& animal);

    float Angle() const { return engine::AngleBetween(srcQot, desQot); }

    /// Sets the animal that far round, and back on its slope.
    void Show(Animal& animal, float progress) const;

    Quat srcQot;
    Quat desQot;
};

}  // namespace kestrova::behaviour
