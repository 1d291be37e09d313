#pragma once

#include "framework/core/state_machine.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// The axe with which the hunter meets a charge. After a won counter it hands the game back to the
/// firearm by itself; after a lost one it stays as it fell.
class NearWeapon final : public Component {
public:
    enum class State { In, Success, Failure, None, Count };

    void OnWake() override;
    void OnFrame() override { mStateMachine.Update(); }

    void SetState(State id) { mStateMachine.SetState(id); }
    bool IsIn(State id) const { return mStateMachine.CurrentStateId() == id; }
    void SetWeaponVisual(bool visual);

private:
    StateMachine<NearWeapon> mStateMachine{*this, static_cast<int>(State::Count)};
};

}  // namespace kestrova
