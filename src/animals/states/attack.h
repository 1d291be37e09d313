#pragma once

#include "animals/animal.h"

namespace kestrova {

/// The leap at the hunter. It hangs in the air until the counter-attack's screen reports how that
/// went: `dynamic_cast<Attack*>(animal.CurrentFSMState())`.
class Attack final : public FSMState<Animal> {
public:
    using FSMState::Enter;
    using FSMState::FSMState;

    void Enter(StateId previous) override;
    void Update() override;
    void Exit(StateId next) override;

    void AttackSucceed();
    void AttackFailure();

    /// Lets the hang run at its pace, after the tutorial has held it.
    void ReturnAnimaSpeed();

private:
    enum class Phase { Rise, Hang, Countered };

    void Rise();
    void KillHit();
    static void PlayerDieFX(float time);

    Phase state = Phase::Rise;
    float startTime = 0;
    float heightdy = 0;
    Vec3 startAnimPosition{0};
    Quat srcDir;
    Quat destDir;
};

}  // namespace kestrova
