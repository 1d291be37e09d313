#pragma once

#include "hunter/player.h"

namespace kestrova {

/// What the states of a firearm share. They run only while it has a hunter.
///
/// Those that interrupt aiming hand on a flag, `aiming`, and the last of them raises the sight
/// again.
class FirearmState : public FSMState<Weapon> {
public:
    using FSMState::Enter;
    using FSMState::FSMState;

protected:
    using Clip = WeaponAnimType;
    using Input = Weapon::EventState;

    Weapon& Gun() const { return BaseObject(); }
    WeaponClips& Clips() const { return Gun().Clips(); }
    const WeaponData& Data() const { return Gun().CurrentWeaponData(); }
    Player& Hunter() const { return *Gun().CurrentPlayer(); }
    bool IsPressed(Input input) const { return Gun().CurrentState() == input; }

    bool aiming_ = false;
};

/// Idle, walking and firing, then `Load` and `Rechamber`, which both take {aiming}.
void AddHandlingStates(StateMachine<Weapon>& machine);

/// Putting the firearm away, what the free hands do, and taking it out again:
///
///     Out             {time} or {time, errand, aiming}
///     ThrowGrenade    {aiming}
///     NightVisionUse  {aiming, its time, the time of taking out}
///     In              nothing, {aiming} or {aiming, time}
void AddErrandStates(StateMachine<Weapon>& machine);

}  // namespace kestrova
