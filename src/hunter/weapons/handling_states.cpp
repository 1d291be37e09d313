/*
 * Moves a ready firearm between rest, walking, shooting, loading and working the bolt. Idle reads
 * the input and picks the next state; a shot ends in Load if the gun is empty, in Rechamber if it
 * is not automatic, and otherwise back in Idle. The sight is lowered before work with the hands,
 * so the aim is handed on as an argument, through Load to Rechamber if need be, and whichever ends
 * the work raises the sight again.
 */
#include "framework/core/messager.h"
#include "hunter/weapons/weapon_states.h"

namespace kestrova {
namespace {

using Action = WeaponData::WeaponAction;

constexpr int kBurstLength = 3;
constexpr float kLoadToBoltFade = 0.22f;

/// The skeleton of the states between which a ready firearm moves.
class HandlingState : public FirearmState {
public:
    using FirearmState::FirearmState;

protected:
    bool IsWalking() const { return IsPressed(Input::WalkOne) || IsPressed(Input::WalkTwo); }

    /// The hands cannot work on a gun that is at the eye.
    void LowerSightFor(WeaponState work, bool aiming) {
        if (Gun().IsScopeEnable) Hunter().ChangeSightTurnState();
        SetState(work, {aiming});
    }

    // States that end here must have set the aim on entry, as the scope has been lowered by now
    // and can't tell.
    void FinishWork() {
        if (aiming_) Hunter().ReturnToSight();
        SetState(WeaponState::Idle);
    }

    void Fire(Clip clip, engine::WrapMode wrap) {
        Clips().PlayAnim(clip, 1, wrap);
        Data().weaponType == WeaponData::WeaponType::Rocket ? Gun().SpecialShoot() : Gun().Shoot();
    }

    void FinishFiring() {
        // Emptiness is tested first: a bolt gun's last shot goes straight to Load, which sends it
        // on to Rechamber itself if the record asks for that.
        if (Gun().isBulletEmpty()) return LowerSightFor(WeaponState::Load, aiming_);
        if (Data().weaponAction == Action::NoAuto) {
            return LowerSightFor(WeaponState::Rechamber, aiming_);
        }
        // An aimed Idle plays no clip of its own that would replace the firing one.
        Clips().RealStopAnim();
        SetState(WeaponState::Idle);
    }
};

class WeaponIdle final : public HandlingState {
public:
    using HandlingState::HandlingState;

    void Enter(StateId previous) override {
        // Walk has just started its closing clip, and breathing at once would cut it off.
        isEndingWalk_ = previous == WeaponState::Walk;
        if (!isEndingWalk_) Breathe();
    }

    void Update() override {
        if (IsPressed(Input::Shoot)) {
            SetState(Gun().IsAutomatic() ? WeaponState::MoreShot : WeaponState::OneShot);
        } else if (IsPressed(Input::Load) && Gun().BulletCount() < Gun().MaxBullet()) {
            // The scope flag is copied into the argument before the sight is lowered, so Load
            // still learns that the gun was aimed.
            LowerSightFor(WeaponState::Load, Gun().IsScopeEnable);
        } else if (IsWalking()) {
            SetState(WeaponState::Walk);
        } else if (!Clips().isAnimPlaying() || (isEndingWalk_ && Clips().IsAnimDone())) {
            isEndingWalk_ = false;
            Breathe();
        }
    }

private:
    /// An aimed gun is held still.
    void Breathe() {
        // Once no clip is playing, Update tries this on each frame, so breathing resumes by itself
        // after the scope comes down.
        if (Gun().IsScopeEnable) return;
        Clips().PlayAnim(Clip::Idle, Gun().GetLoadSpeed(), engine::WrapMode::Loop);
    }

    bool isEndingWalk_ = false;
};

class WeaponWalk final : public HandlingState {
public:
    using HandlingState::HandlingState;

    void Enter(StateId) override { Clips().PlayAnim(Clip::MoveStart); }

    void Update() override {
        if (!IsWalking()) {
            // Started before the change of state, so that Idle finds it running and waits for its
            // end.
            Clips().PlayAnim(Clip::MoveEnd);
            SetState(WeaponState::Idle);
        } else if (Clips().IsAnimDone()) {
            Clips().PlayAnim(Clip::Move);
        }
    }
};

class WeaponOneShot final : public HandlingState {
public:
    using HandlingState::HandlingState;

    void Enter(StateId) override {
        aiming_ = Gun().IsScopeEnable;
        Fire(Clip::Shoot, engine::WrapMode::Once);
        // A single shot reports its end at once, while a string reports only once, when its state
        // is left.
        Messager::OnWeaponShootEnd();
    }

    void Update() override {
        if (Clips().IsAnimDone()) FinishFiring();
    }
};

/// A burst, or a string that lasts while the trigger is held.
class WeaponMoreShot final : public HandlingState {
public:
    using HandlingState::HandlingState;

    void Enter(StateId) override {
        aiming_ = Gun().IsScopeEnable;
        numbullets = 0;
        FireNext();
    }

    void Update() override {
        // The next round is fired only when the clip of the last one is done, so the clip's length
        // sets the pace.
        if (Clips().IsAnimDone()) GoesOn() ? FireNext() : FinishFiring();
    }

    void Exit(StateId) override { Messager::OnWeaponShootEnd(); }

private:
    void FireNext() {
        ++numbullets;
        Fire(Clip::Dartle, engine::WrapMode::Hold);
    }

    bool GoesOn() const {
        if (Gun().isBulletEmpty() || Gun().isNeedStopShot) return false;
        // Enter has already fired the first round, so a burst goes on at counts 1 and 2 and stops
        // at 3. An empty gun or a call to stop ends it sooner.
        return Data().weaponAction == Action::Burst ? numbullets < kBurstLength
                                                    : IsPressed(Input::Shoot);
    }

    int numbullets = 0;
};

/// Swaps the magazine, or feeds rounds one by one until it is full or the trigger is pulled.
class Load final : public HandlingState {
public:
    using HandlingState::HandlingState;

    void Enter(StateId, const Arguments& list) override {
        aiming_ = list.Get<bool>(0);
        const bool isInternal = Gun().CurrentMagazineType() == WeaponData::MagazineType::Internal;
        isInternal ? Begin(Phase::Opening, Clip::BeloadedStart)
                   : Begin(Phase::Swapping, Clip::Beloaded);
    }

    void Update() override {
        const bool isOpen = phase_ == Phase::Opening || phase_ == Phase::Feeding;
        // The trigger cuts the clip short, and a round still being fed is not counted. With no
        // round in the gun the feeding goes on.
        if (isOpen && IsPressed(Input::Shoot) && !Gun().isBulletEmpty()) return Close();
        if (!Clips().IsAnimDone()) return;

        if (phase_ == Phase::Swapping) Gun().AddBulletFull();
        // Rounds count only at the end of their clip. From 3 of 5, opening leads to two feeds,
        // reaching 4 and then 5, and then to closing; a full gun closes straight after opening.
        if (phase_ == Phase::Feeding) Gun().AddBullet(1);
        // Swapping and closing are the last phases, so either one ends the state.
        if (!isOpen) {
            Data().needRechamber ? SetState(WeaponState::Rechamber, {aiming_}) : FinishWork();
        } else if (Gun().BulletCount() < Gun().MaxBullet()) {
            Begin(Phase::Feeding, Clip::Beloaded);
        } else {
            Close();
        }
    }

private:
    enum class Phase { Swapping, Opening, Feeding, Closing };

    void Begin(Phase phase, Clip clip) {
        phase_ = phase;
        Clips().PlayAnim(clip, Gun().GetLoadSpeed());
    }
    void Close() { Begin(Phase::Closing, Clip::BeloadEnd); }

    Phase phase_ = Phase::Swapping;
};

class WeaponRechamber final : public HandlingState {
public:
    using HandlingState::HandlingState;

    void Enter(StateId previous, const Arguments& list) override {
        aiming_ = list.Get<bool>(0);
        // Only a bolt pulled after loading is blended in; after a shot it starts without a fade.
        Clips().PlayAnim(Clip::PullBolt, Gun().GetLoadSpeed(), engine::WrapMode::Hold,
                         previous == WeaponState::Load ? kLoadToBoltFade : 0);
    }

    void Update() override {
        if (Clips().IsAnimDone()) FinishWork();
    }
};

}  // namespace

// Each state holds the same weapon, and the machine takes ownership of the states.
void AddHandlingStates(StateMachine<Weapon>& machine) {
    Weapon& gun = machine.BaseObject();
    machine.AddState(std::make_unique<WeaponIdle>(gun), WeaponState::Idle);
    machine.AddState(std::make_unique<WeaponWalk>(gun), WeaponState::Walk);
    machine.AddState(std::make_unique<WeaponOneShot>(gun), WeaponState::OneShot);
    machine.AddState(std::make_unique<WeaponMoreShot>(gun), WeaponState::MoreShot);
    machine.AddState(std::make_unique<Load>(gun), WeaponState::Load);
    machine.AddState(std::make_unique<WeaponRechamber>(gun), WeaponState::Rechamber);
}

}  // namespace kestrova
