/*
 * Runs an animal's reactions to danger: flight to an exit, the flinch at a hit, the daze of a
 * stun, and death. Hit leads to Flee, or to AttackRun for a charger whose turn has come. A stun
 * message moves Flee and Hit into Stun, which remembers the state before it and goes back to it
 * only if that was a flight or a charge. Die picks its clip from the state it was entered from, so
 * the previous state has to reach Enter unchanged.
 */
#include "animals/animal_factory.h"
#include "animals/chance.h"
#include "animals/navigation/node_manager.h"
#include "animals/services.h"
#include "animals/states/states.h"
#include "framework/core/math_util.h"
#include "framework/core/messager.h"
#include "profile/run_values.h"

namespace kestrova::behaviour {
namespace {

/// This far through a flinch, the animal goes on.
constexpr float kFlinchEnd = 0.8f;

/// Runs to one of its region's exits, and leaves the hunt there.
class Flee final : public State {
public:
    using State::State;

    void Enter(StateId) override { StartFlight({}); }

    /// Takes `Animal::kAnew` and the offset from the nodes, or just `Animal::kResume`.
    void Enter(StateId, const Arguments& list) override {
        // A new flight picks an exit and a route. A resumed one falls through and keeps the goal
        // it had, so only the movement settings and the looping clip are put back.
        if (list.Get<int>(0) != Animal::kResume) return StartFlight(list.Get<VectorXZ>(1));
        animal.SettingMovePar(Gait());
        PlayGait(kFade);
    }

    void Update() override {
        // Ends the flight once the animal is stopped, or has been told to slow down and has come
        // to rest. Slowing alone is not enough while Speed is above zero.
        if (animal.IsStop || (animal.IsNeedDecc && animal.Speed == 0)) {
            return SetState(AnimalState::Idle);
        }

        // The victim of the deciding shot must still be there when the kill view ends.
        if (animal.isStartLastShow) return;
        // PlayGait clears isPlayHit, so the change back to the gait is made once per flinch and
        // does not restart the loop each frame.
        if (isPlayHit && animal.AnimProgress() > kFlinchEnd) PlayGait(kQuickFade);

        const Node* exit = animal.AnimalGoal();
        // The animal must be well inside the exit, within 0.6 of its radius: with a radius of 10,
        // no more than 6 from the middle. Without a goal it just keeps going.
        if (!exit || !exit->ContainInside(animal.Position(), kExitShare)) return;
        animal.SetNode(nullptr);
        // Listeners are told before the animal is handed back, so they still get it whole. Nothing
        // here may touch it after DestroyAnimal.
        Messager::onAnimalExited(animal);
        AnimalFactroy::Instance().DestroyAnimal(animal);
    }

    void Notify(int messageID, const Arguments&) override {
        if (messageID == Animal::kStun) SetState(AnimalState::Stun);
        if (messageID != Animal::kHit) return;

        isPlayHit = true;
        // The reaction depends on the gait at the moment of the hit. An animal already in its
        // wounded walk flinches within it, an unwounded one returns to its run, and a wounded one
        // that is still running changes to the wounded gait, which needs new movement settings
        // too.
        if (animal.CurrentAnimalType() == Clip::WoundWalk) {
            animal.PlayAnim(Clip::WoundedWalkHitReact);
        } else if (!animal.IsWound()) {
            animal.PlayAnim(Clip::RunToHitReactToRun);
        } else {
            animal.PlayAnim(Clip::RunHitToWounded);
            animal.SettingMovePar(MoveType::Wounded, false);
        }
    }

    // Whatever state comes next starts from a standstill order and not from the old flight.
    void Exit(StateId) override { animal.IsStop = true; }

private:
    /// Of the exit's radius.
    static constexpr float kExitShare = 0.6f;

    // Asked afresh on each call, so a wound taken since the last one changes both the pace and, in
    // PlayGait, the clip.
    MoveType Gait() const { return animal.IsWound() ? MoveType::Wounded : MoveType::Run; }

    void PlayGait(float fade) {
        animal.LoopAnim(animal.IsWound() ? Clip::WoundWalk : Clip::Run, fade);
        isPlayHit = false;
    }

    void StartFlight(VectorXZ offset) {
        // Any exit will do, and the nearest when the one that was drawn cannot be reached.
        const int region = animal.RegionIndex;
        auto exits = NodeManager::Instance().GetLevelNodes(region, Node::kExitLevel);

        // But not the one by which a wave has just come in, or half of it would never be seen.
        const auto isHere = [&](const Node* exit) { return exit->Contains(animal.Position()); };
        // With three exits and the animal standing in one, two are left to draw from. If it stands
        // in all of them, as when there is just one, none is removed, since the list would end up
        // empty.
        if (!std::ranges::all_of(exits, isHere)) std::erase_if(exits, isHere);
        // A region without exits gives no route, but the adjustor, the speed flag and the gait
        // below are still set.
        if (!exits.empty()) {
            Node& exit = *exits[DrawBelow(static_cast<int>(exits.size()))];
            if (!animal.AnimGo(region, Gait(), exit, offset)) {
                animal.AnimGo(region, Gait(), Node::kExitLevel, offset);
            }
        }
        animal.SetAdjustor({nullptr, Separation(), nullptr});
        animal.IsNeedUpdateSpeed = true;
        PlayGait(kFade);
    }

    bool isPlayHit = false;
};

/// Flinches and flees; a charger wheels round and waits for its turn instead.
class Hit final : public State {
public:
    using State::Enter;
    using State::State;

    void Enter(StateId) override {
        // Read once on entry, so the choice between fleeing and charging holds for the whole
        // state. This flag is the state's own and is not Animal::isAttack, which Update asks of
        // the whole herd.
        isAttack = animal.AttackPlayer;
        if (!isAttack) {
            animal.PlayAnim(animal.IsWound() ? Clip::HitToWound : Clip::HitToRun, kQuickFade);
            return;
        }
        turn_ = TurnToHunter(animal);
        // A turn of 135 takes 135 / 180 = 0.75 seconds, while one of 45 would take 0.25 and is
        // raised to 0.5. The lower bound also keeps allTime above zero for the divisions by it.
        allTime = std::max(turn_.Angle() / kTurnSpeed, kLeastTurnSeconds);
        startTime = 0;
        animal.PlayAnim(Clip::HitTurn, kQuickFade);
        // Fits the clip to the turn: one of 1.5 seconds over a turn of 0.75 plays at double speed.
        // The length is asked for after PlayAnim, as it takes no clip and so concerns the current
        // one.
        animal.SetPlayAnimSpeed(animal.GetAnimLength() / allTime);
    }

    void Update() override {
        if (!isAttack) {
            if (animal.AnimProgress() > kFlinchEnd) SetState(AnimalState::Flee);
        } else if (startTime < allTime) {
            Turn();
        } else if (CountDown(waitTime)) {
            // The next wait is drawn before the test, so an animal that finds another one
            // attacking looks again after that wait and not on every frame.
            waitTime = kNextCheck.Draw();
            if (std::ranges::none_of(Animal::ALL(), &Animal::isAttack)) {
                SetState(AnimalState::AttackRun);
            }
        }
    }

    void Notify(int messageID, const Arguments&) override {
        if (messageID == Animal::kStun) SetState(AnimalState::Stun);
    }

private:
    static constexpr float kTurnSpeed = 180;
    static constexpr float kLeastTurnSeconds = 0.5f;
    static constexpr Spread kNextCheck{0.5f, 1};

    void Turn() {
        startTime += Delta();
        // The last frame usually carries startTime past allTime; the clamp makes the turn end
        // exactly facing the stored direction.
        turn_.Show(animal, MathUtil::SmoothLerp(0, 1, engine::Clamp01(startTime / allTime)));
        if (startTime < allTime) return;
        animal.LoopAnim(Clip::TurnToIdle);
        // The first look for a free turn comes after 0.8 of the idle clip, so the charger settles
        // before it can charge.
        waitTime = kFlinchEnd * animal.GetAnimLength();
    }

    bool isAttack = false;
    float startTime = 0;
    float allTime = 0;
    float waitTime = 0;
    TurnToHunter turn_;
};

/// Stands dazed, and then takes up its flight or charge again, or else looks about.
class Stun final : public State {
public:
    using State::Enter;
    using State::State;

    void Enter(StateId previous) override {
        // Update needs this to tell an interrupted flight or charge from everything else.
        preState = previous;
        animal.IsNeedDecc = true;
        // The old value is kept for Exit, because speed updates must stop while the animal slows
        // down.
        preUpdateSpeed = std::exchange(animal.IsNeedUpdateSpeed, false);
        animal.LoopAnim(animal.HasAnim(Clip::Stun) ? Clip::Stun : Clip::Idle1, kSlowFade);
        // A slightly different rate for each stun keeps dazed animals from moving in step.
        animal.SetPlayAnimSpeed(kRate.Draw());
        stunTime = Dose();
    }

    void Update() override {
        // The countdown comes first in the condition, so it goes on running during the last show;
        // only the change of state is held back.
        if (!CountDown(stunTime) || animal.isStartLastShow) return;
        if (preState == AnimalState::Flee || preState == AnimalState::AttackRun) {
            // The argument makes Flee take up its old route. A plain SetState would start a new
            // flight with a new exit.
            SetState(preState, {int{Animal::kResume}});
        } else {
            SetState(AnimalState::Alert);
        }
    }

    void Notify(int messageID, const Arguments&) override {
        // Another stun adds to what is left: with 0.5 seconds to go and a dose of 3, the animal
        // stays dazed for 3.5.
        if (messageID == Animal::kStun) stunTime += Dose();
    }

    void Exit(StateId) override {
        animal.IsNeedDecc = false;
        animal.IsNeedUpdateSpeed = preUpdateSpeed;
    }

private:
    static constexpr Spread kRate{0.85f, 1.15f};
    static constexpr Spread kDose{0.9f, 1.2f};

    static float Dose() { return RunValues::stunTime * kDose.Draw(); }

    StateId preState = StateId::kNone;
    float stunTime = 0;
    bool preUpdateSpeed = false;
};

/// Falls in the way that fits the shot, and lies until it is pooled.
class Die final : public State {
public:
    using State::Enter;
    using State::State;

    void Enter(StateId previous) override {
        // An animal killed in its leap is cleared away by Update after its clip, so this has to be
        // noted before the state moves on.
        isAttackDie = previous == AnimalState::Attack;
        // State objects are used again, so the flag from an earlier death must be reset here.
        isCovered_ = false;
        animal.IsStop = true;
        // A previous state without a death clip of its own leaves the current clip playing.
        if (const auto clip = DeathFrom(previous)) animal.PlayAnim(*clip, kQuickFade);
    }

    void Update() override {
        if (animal.IsAnimDone()) {
            AnimalServices::Get().RemoveDieShadow(animal);
            // IsAnimDone stays true on later frames; the exchange lets the recycling be asked for
            // once.
            if (std::exchange(isAttackDie, false)) animal.RecyleNearKillAnimal(kLeaperLiesSeconds);
        } else if (!isCovered_ && animal.AnimProgress() > kCoverFrom) {
            isCovered_ = true;
            animal.SetAimalCover(true);
        }
    }

private:
    static constexpr float kCoverFrom = 0.15f;
    static constexpr float kLeaperLiesSeconds = 1.5f;
    static constexpr float kHeadOnCosine = 0.7f;

    std::optional<Clip> DeathFrom(StateId previous) const {
        const auto either = [&](Clip wanted, Clip fallback) {
            return animal.HasAnim(wanted) ? wanted : fallback;
        };
        // The hunter's direction is turned into the animal's own axes, so the sign of x gives the
        // side whichever way the animal faces.
        const Vec3 hunter = animal.Object().DirectionToLocal(engine::Normalized(ToHunter()));
        const bool isFromRight = hunter.x > 0;

        switch (static_cast<AnimalState>(previous.value)) {
            case AnimalState::Idle:
            case AnimalState::Walk:
            case AnimalState::Hit:
            case AnimalState::Stun:
                // The direction has length one, so z above 0.7 means the hunter is within about 45
                // degrees of straight ahead.
                if (IsBodyHit() && hunter.z > kHeadOnCosine) return Clip::DeathFront;
                // The animal falls away from the shot: a hunter on its right gives the fall to the
                // left. A species without that clip uses the frontal one.
                return either(isFromRight ? Clip::DeathLeft : Clip::DeathRight, Clip::DeathFront);
            case AnimalState::Alert: return either(Clip::VigilanceToDeath, Clip::RunDeath);
            case AnimalState::Flee:
            case AnimalState::AttackRun:
                if (IsBodyHit()) return Clip::RunDeath;
                return either(isFromRight ? Clip::RunDeathHeadLeft : Clip::RunDeathHeadRight,
                              Clip::RunDeath);
            case AnimalState::Attack: return Clip::AttackDie;
            default: return std::nullopt;
        }
    }

    bool IsBodyHit() const {
        const ShotInfo* shot = animal.GetLastShotInfo(false);
        // No recorded shot counts as a body hit, which gives the plainer clips. A recorded one
        // must have its bodyData set.
        return !shot || (shot->bodyData->BodyName != "Head" && shot->bodyData->BodyName != "Neck");
    }

    bool isAttackDie = false;
    bool isCovered_ = false;
};

}  // namespace

void AddDangerStates(Machine& machine) {
    Add<Flee>(machine, AnimalState::Flee);
    Add<Hit>(machine, AnimalState::Hit);
    Add<Stun>(machine, AnimalState::Stun);
    Add<Die>(machine, AnimalState::Die);
}

}  // namespace kestrova::behaviour
