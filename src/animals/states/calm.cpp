/*
 * Runs an animal that has not been hurt: it rests, strolls, and when alarmed looks up and then
 * flees or charges. The three states share Unhurt::Notify, which sends a hit, a stun or an alarm
 * to its state. Idle and Walk lead to each other, and Vigilance leads to Flee or, after a turn and
 * a wait for its chance, to AttackRun. Waits and clip rates are drawn at random within ranges, so
 * that animals do not act in step.
 */
#include "animals/chance.h"
#include "animals/navigation/adjustors.h"
#include "animals/navigation/neighbours.h"
#include "animals/navigation/routes.h"
#include "animals/states/states.h"
#include "framework/core/math_util.h"

namespace kestrova::behaviour {
namespace {

/// A state in which the animal has not taken fright yet.
class Unhurt : public State {
public:
    using State::State;

    void Notify(int messageID, const Arguments&) override {
        if (messageID == Animal::kHit) {
            SetState(AnimalState::Hit);
        } else if (messageID == Animal::kStun) {
            // An alarm that comes during Alert is dropped. Otherwise repeated alarms would restart
            // the wait and could keep the animal from ever reacting.
            SetState(AnimalState::Stun);
        } else if (messageID == Animal::kAlarm && !animal.IsIn(AnimalState::Alert)) {
            SetState(AnimalState::Alert);
        }
    }
};

/// Rests and grazes. It strolls off once of its own accord, and whenever another is too close.
class Idle final : public Unhurt {
public:
    using Unhurt::Enter;
    using Unhurt::Unhurt;

    void Enter(StateId previous) override {
        ReseedFromClock();
        engine::ClipState* clip = PlayAnim(Clip::Idle1, kQuickFade);

        // Animals that are placed together should not move in step.
        if (clip && previous == StateId::kNone && !animal.isShowCaseAnimal) {
            // The start is at most 0.8 into the clip, so at least a fifth of it plays before the
            // first choice.
            clip->SetNormalizedTime(kFirstStart.Draw());
        }
    }

    void Update() override {
        // Tested before the clip, so crowding breaks into any idle clip, and an animal that has
        // had its stroll walks again.
        if (isNearWithOther()) return SetState(AnimalState::Walk);
        if (!animal.IsAnimDone()) return;
        // A finished variant goes back to Idle1, so the choice below is made only at the end of
        // Idle1.
        if (animal.CurrentAnimalType() != Clip::Idle1) return void(PlayAnim(Clip::Idle1));

        const int variants = std::size(kVariants);
        const bool mayWalk = !animal.IsHaveWalk && !animal.isShowCaseAnimal;
        // When it may walk, the draw is 0 to 3 and 3 means Walk, a chance of one in four.
        // Otherwise it is 0 to 2 and cannot reach that value.
        const int choice = DrawBelow(mayWalk ? variants + 1 : variants);
        if (choice == variants) return SetState(AnimalState::Walk);
        PlayAnim(kVariants[choice]);
    }

private:
    static constexpr Clip kVariants[] = {Clip::Idle2, Clip::Idle3, Clip::Idle4};
    static constexpr Spread kRate{0.8f, 1.2f};
    static constexpr Spread kFirstStart{0, 0.8f};

    /// Of two animals' radii together.
    static constexpr float kTooClose = 0.75f;

    engine::ClipState* PlayAnim(Clip type, float fade = 0) {
        engine::ClipState* clip = animal.PlayAnim(type, fade);
        // A new rate for each clip lets animals that started together drift apart.
        animal.SetPlayAnimSpeed(kRate.Draw());
        animal.IsNeedDecc = false;
        return clip;
    }

    bool isNearWithOther() const {
        const Node* node = animal.CurrentNode();
        // Without a node, the largest radius makes the search wide enough for any neighbour that
        // the test below accepts. With a radius of 1 here and 2 for the largest it covers 2.25,
        // while another animal of radius 1 counts only within 1.5.
        const std::span<Animal* const> others =
            node ? node->AnimalList()
                 : Neighbours::Near(animal.Position(),
                                    kTooClose * (animal.Radius + Neighbours::LargestRadius()));
        return std::ranges::any_of(others, [&](Animal* other) {
            // The list may hold the animal itself, which at distance 0 would always count as too
            // close.
            return other != &animal && glm::distance(other->Position(), animal.Position()) <
                                           kTooClose * (other->Radius + animal.Radius);
        });
    }
};

/// A few steps ahead, within its node. It always finishes its stride before it stops.
class Walk final : public Unhurt {
public:
    using Unhurt::Enter;
    using Unhurt::Unhurt;

    void Enter(StateId) override {
        // A walk forced by crowding also uses up the one stroll that Idle grants.
        animal.IsHaveWalk = true;
        animal.IsNeedUpdateSpeed = false;
        animal.SettingMovePar(MoveType::Walk, std::make_unique<WalkNavigation>(animal));
        Node* node = animal.CurrentNode();
        animal.SetAdjustor({nullptr, Separation(),
                            node ? std::make_unique<NodeEdgeReturn>(*node, kRimBand) : nullptr});

        if (animal.HasAnim(Clip::IdleToWalk)) {
            animal.PlayAnim(Clip::IdleToWalk, kQuickFade);
            phase_ = Phase::Starting;
        } else {
            StartWalking(kSlowFade);
        }
        // Needs the navigation that was set above. The way at the start is kept so that Update can
        // tell when the target has been passed.
        mCurrentVec = ToTarget();
        walkTime = kSeconds.Draw();
    }

    void Update() override {
        if (phase_ == Phase::Starting) {
            if (animal.IsAnimDone()) StartWalking(0);
        } else if (phase_ == Phase::Walking) {
            // The product falls to 0 or below once the target is no longer ahead: 4 away at the
            // start and overshot by 0.1 gives -0.4. A target at the starting point gives 0 and
            // ends the walk at the next full stride.
            if (CountDown(walkTime) || VectorXZ::Dot(mCurrentVec, ToTarget()) <= 0) {
                // The progress is read as a count of loops: at 2.3 the walk goes on until 3.
                lastStrideEnd_ = std::floor(animal.AnimProgress()) + 1;
                phase_ = Phase::LastStride;
            }
        } else if (phase_ == Phase::LastStride) {
            if (animal.AnimProgress() >= lastStrideEnd_) StopWalking();
        } else if (animal.IsAnimDone()) {
            SetState(AnimalState::Idle);
        }
    }

    // Runs on every way out, so a hit in mid-stride also halts the animal and clears the braking
    // that StopWalking may have asked for.
    void Exit(StateId) override {
        animal.IsStop = true;
        animal.IsNeedDecc = false;
    }

private:
    enum class Phase { Starting, Walking, LastStride, Stopping };

    static constexpr Spread kSeconds{3, 5};
    static constexpr float kRimBand = 0.2f;

    VectorXZ ToTarget() const { return animal.Navigation()->TargetPosition() - animal.Position(); }

    void StartWalking(float fade) {
        animal.LoopAnim(Clip::Walk, fade);
        phase_ = Phase::Walking;
    }

    void StopWalking() {
        if (!animal.HasAnim(Clip::WalkToIdle)) return SetState(AnimalState::Idle);
        animal.PlayAnim(Clip::WalkToIdle);
        animal.IsNeedDecc = true;
        phase_ = Phase::Stopping;
    }

    Phase phase_ = Phase::Starting;
    VectorXZ mCurrentVec;
    float walkTime = 0;
    float lastStrideEnd_ = 0;
};

/// Takes a moment to notice, freezes, looks up, and then flees or turns to charge.
class Vigilance final : public Unhurt {
public:
    using Unhurt::Enter;
    using Unhurt::Unhurt;

    void Enter(StateId previous) override {
        // A looping clip would not come to an end; played once, it lets Notice see that it is
        // done.
        if (auto* clip = animal.CurrentAnimState()) clip->wrap = engine::WrapMode::Once;
        if (previous == AnimalState::Stun) {
            animal.PlayAnim(Clip::Vigilance);
            // After a stun there is nothing left to notice, so Unaware is skipped and the wait of
            // 0 lets the first Update thaw it.
            Begin(Phase::Frozen, 0);
        } else {
            Begin(Phase::Unaware, DrawWait(waitArray, animal.CurrentAnimalData()->alertTimeIndex));
        }
    }

    void Update() override {
        switch (phase_) {
            case Phase::Unaware: return Notice();
            case Phase::Frozen: return Thaw();
            case Phase::LookingUp: return Decide();
            case Phase::Turning: return Turn();
            case Phase::Queueing: return AwaitTurn();
        }
    }

private:
    enum class Phase { Unaware, Frozen, LookingUp, Turning, Queueing };
    using Waits = std::array<Spread, 4>;

    static constexpr Waits waitArray{{{0, 0.5f}, {1.5f, 2.7f}, {3, 3.5f}, {4, 4.7f}}};
    static constexpr Waits waitArray2{{{0, 0.01f}, {0.01f, 0.3f}, {0.5f, 0.8f}, {1, 1.3f}}};
    static constexpr float kFrozenRate = 0.01f;
    static constexpr Spread kLookRate{0.7f, 1.8f};
    static constexpr float kLeastTurn = 20;
    static constexpr float kTurnSpeed = 80;
    static constexpr Spread kTurnSeconds{1, 1.5f};
    static constexpr Spread kFirstCheck{0, 0.5f};
    static constexpr Spread kNextCheck{0.1f, 0.25f};

    /// A negative index is any row.
    static float DrawWait(const Waits& waits, int index) {
        const int rows = static_cast<int>(waits.size());
        // In waitArray an index of 1 gives 1.5 to 2.7 seconds, 7 is cut to the last row with 4 to
        // 4.7, and -1 draws one of the four rows.
        return waits[index < 0 ? DrawBelow(rows) : std::min(index, rows - 1)].Draw();
    }

    void Begin(Phase phase, float seconds) {
        phase_ = phase;
        waitTime = seconds;
    }

    void Notice() {
        if (CountDown(waitTime)) {
            animal.PlayAnim(Clip::Vigilance, animal.IsAnimDone() ? 0 : kSlowFade);
            // At a hundredth of its speed the clip hardly moves: a wait of 1.3 seconds shows 0.013
            // seconds of it.
            animal.SetPlayAnimSpeed(kFrozenRate);
            Begin(Phase::Frozen, DrawWait(waitArray2, animal.CurrentAnimalData()->waitTimeIndex));
        } else if (animal.IsAnimDone()) {
            animal.LoopAnim(Clip::Idle1, kQuickFade);
        }
    }

    void Thaw() {
        if (!CountDown(waitTime)) return;
        animal.SetPlayAnimSpeed(kLookRate.Draw());
        phase_ = Phase::LookingUp;
    }

    void Decide() {
        if (!animal.IsAnimDone()) return;
        if (!animal.AttackPlayer) return SetState(AnimalState::Flee);

        // A small turn is left to the run.
        turn_ = TurnToHunter(animal);
        if (turn_.Angle() <= kLeastTurn) return Queue();

        // A turn of 60 degrees would take 0.75 seconds and is raised to 1, one of 100 takes 1.25,
        // and one of 180 would take 2.25 and is cut to 1.5.
        allRotationTime =
            std::clamp(turn_.Angle() / kTurnSpeed, kTurnSeconds.from, kTurnSeconds.to);
        // The sign of the cross product's height tells the side: facing +z with the hunter toward
        // -x gives a negative y, which is left.
        const bool isLeft = glm::cross(animal.Object().Forward(), ToHunter()).y < 0;
        animal.LoopAnim(isLeft ? Clip::TurnLeft : Clip::TurnRight, kFade);
        Begin(Phase::Turning, allRotationTime);
    }

    void Turn() {
        // Kept until the end, so that the last step of the turn is still shown before Queue
        // changes clip and phase.
        const bool isDone = CountDown(waitTime);
        // waitTime runs from allRotationTime down to 0, hence the reversed bounds: with 0.5 left
        // of 1.25 seconds the progress is 0.6.
        const float progress = engine::InverseLerp(allRotationTime, 0, waitTime);
        turn_.Show(animal, MathUtil::SmoothLerpTo(0, 1, progress));
        if (isDone) Queue();
    }

    void Queue() {
        animal.LoopAnim(Clip::TurnToIdle, kQuickFade);
        Begin(Phase::Queueing, kFirstCheck.Draw());
    }

    void AwaitTurn() {
        if (!CountDown(waitTime)) return;
        // Drawn anew for each check, so waiting animals seldom ask in the same frame. One that is
        // refused stays in this phase until a later check succeeds or a message moves it to
        // another state.
        waitTime = kNextCheck.Draw();
        if (Animal::isCanStartAttack(animal)) SetState(AnimalState::AttackRun);
    }

    Phase phase_ = Phase::Unaware;
    float waitTime = 0;
    float allRotationTime = 0;
    TurnToHunter turn_;
};

}  // namespace

void AddCalmStates(Machine& machine) {
    Add<Idle>(machine, AnimalState::Idle);
    Add<Walk>(machine, AnimalState::Walk);
    Add<Vigilance>(machine, AnimalState::Alert);
}

}  // namespace kestrova::behaviour
