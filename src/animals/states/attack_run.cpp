/*
 * Brings a charging animal from its alert to the point where it leaps. Update follows the nodes
 * until the goal is reached, then measures the straight distance that is left and turns it into
 * time, which triggers the camera and firearm steps in order. At leaping distance the animal
 * enters Attack, or halts if another is attacking already. How far isCheckTakeOut has come decides
 * whether a stun still works and what has to be undone if the animal dies.
 */
#include "animals/navigation/node_manager.h"
#include "animals/navigation/routes.h"
#include "animals/services.h"
#include "animals/states/attack.h"
#include "animals/states/states.h"

namespace kestrova::behaviour {
namespace {

/// Runs along the nodes to the hunter's stand and then straight at him. Shortly before the leap it
/// takes over the camera and has him put his firearm away.
class AttackRun final : public State {
public:
    using State::State;

    void Enter(StateId) override {
        Node* node = GetNearWithCameraNode();
        if (node && animal.AnimGo(MoveType::Run, *node)) {
            leg_ = Leg::AlongNodes;
        } else {
            RunStraight();
        }
        animal.SetAdjustorNull();
        animal.IsNeedUpdateSpeed = true;
        animal.IsNeedDecc = false;
        animal.LoopAnim(Clip::Run, kSlowFade);
        isCheckTakeOut = TakeOver::NotYet;
    }

    /// Takes `Animal::kResume`, after a stun.
    void Enter(StateId, const Arguments& list) override {
        // Notify lets a stun through only before the hand-over, so leg_ and isCheckTakeOut are
        // still right and the run goes on where it stopped.
        if (list.Get<int>(0) != Animal::kResume) return;
        animal.SettingMovePar(MoveType::Run);
        animal.LoopAnim(Clip::Run, kSlowFade);
    }

    void Update() override {
        if (leg_ == Leg::AlongNodes) {
            if (animal.CurrentNode() == animal.AnimalGoal()) RunStraight();
        } else if (leg_ == Leg::Straight) {
            // Measured on the ground plane, so a height difference does not delay the leap. At 13
            // from the hunter, with a leaping distance of 5 and a speed of 8, there is 1 second
            // left.
            const float left = VectorXZ(ToHunter()).magnitude() -
                               animal.CurrentAnimalData()->attackDistanceFromCamera;
            Approach(left > 0 ? left / animal.MoveSpeed : 0);
            // Comes after Approach, which at 0 seconds has taken both steps, so no leap starts
            // before the camera is handed over and the firearm put away.
            if (left <= 0) LeapOrHalt();
        }
    }

    void Notify(int messageID, const Arguments&) override {
        // Once the camera has turned to this animal a stun is ignored, since it would leave the
        // camera on an animal that has stopped charging.
        if (messageID == Animal::kStun && isCheckTakeOut == TakeOver::NotYet) {
            SetState(AnimalState::Stun);
        }
    }

    void Exit(StateId next) override {
        // The camera is not this animal's to give back while another hangs in its leap.
        if (next != AnimalState::Die || IsAnyLeaping()) return;
        // Without the hand-over only the camera has to go back; after it the firearm and the
        // screen must too. A death during the leap is left to Attack::Exit.
        if (isCheckTakeOut == TakeOver::NotYet) {
            AnimalServices::Get().ResumeCamera();
        } else {
            AnimalServices::Get().AbandonCharge();
        }
    }

private:
    enum class Leg { AlongNodes, Straight, Halted };
    enum class TakeOver { NotYet, Camera, Weapon };

    static constexpr float kHandOverSeconds = 1;
    static constexpr float kHaltFade = 0.5f;

    /// Of the time that was left at the hand-over.
    static constexpr float kCameraTurnShare = 0.7f;
    static constexpr float kPutAwayAtShare = 0.5f;
    static constexpr float kPutAwayShare = 0.2f;

    static bool IsAnyLeaping() {
        return std::ranges::any_of(Animal::ALL(), [](const Animal* other) {
            return other->IsALive && other->IsIn(AnimalState::Attack);
        });
    }

    Node* GetNearWithCameraNode() const {
        auto nodes = NodeManager::Instance().GetRegionNodes(animal.RegionIndex);
        // This filters a local copy, so the manager's list stays whole. The test for an empty list
        // must follow, because std::ranges::min needs at least one element.
        std::erase_if(nodes, [](const Node* node) { return !node->isNearPlayerCameraNode; });
        if (nodes.empty()) return nullptr;

        const Vec3 hunter = AnimalServices::Get().HunterPosition();
        return std::ranges::min(nodes, {}, [&](const Node* node) {
            return glm::distance(node->Object().Position(), hunter);
        });
    }

    void RunStraight() {
        animal.SettingMovePar(MoveType::Run, std::make_unique<TargetNavigation>(animal));
        leg_ = Leg::Straight;
    }

    /// With no `time` left before the leap, both steps are taken at once.
    void Approach(float time) {
        AnimalServices& game = AnimalServices::Get();
        // With 1 second left the camera turns for 0.7; at 0.5 left the firearm goes down for 0.2,
        // so at a steady speed both end together. The second test is no else branch, so one call
        // can take both steps.
        if (isCheckTakeOut == TakeOver::NotYet && time <= kHandOverSeconds) {
            isCheckTakeOut = TakeOver::Camera;
            preTime = time;
            game.HandOverCamera(animal.HeadPosition(), time * kCameraTurnShare);
        }
        if (isCheckTakeOut == TakeOver::Camera && time <= preTime * kPutAwayAtShare) {
            isCheckTakeOut = TakeOver::Weapon;
            game.PutWeaponAway(preTime * kPutAwayShare);
        }
    }

    /// One that has to halt never tries again.
    void LeapOrHalt() {
        if (std::ranges::none_of(Animal::ALL(), &Animal::isAttacking)) {
            return SetState(AnimalState::Attack);
        }
        // Update does nothing for a halted animal, so it stands here until it dies or is moved to
        // another state from outside.
        leg_ = Leg::Halted;
        animal.LoopAnim(Clip::Idle1, kHaltFade);
        animal.IsStop = true;
    }

    Leg leg_ = Leg::AlongNodes;
    TakeOver isCheckTakeOut = TakeOver::NotYet;
    float preTime = 0;
};

}  // namespace

void AddChargeStates(Machine& machine) {
    Add<AttackRun>(machine, AnimalState::AttackRun);
    Add<Attack>(machine, AnimalState::Attack);
}

}  // namespace kestrova::behaviour
