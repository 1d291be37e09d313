/*
 * Plays an animal's charge at a hunter who is aiming, up to three endings: a won counter, the
 * animal's death part-way, and a lost counter. Begin arms the hunter and starts the charge, and
 * RunUntilItHangs carries it into the leap and hands back the attack state, on which a test calls
 * the outcome itself. ExpectBackOnTheHunt gathers what must hold again after the endings that the
 * hunter survives.
 */
#include "animals/states/attack.h"
#include "framework/ui/ui_manager.h"
#include "hunter/hunter_test.h"

namespace kestrova {
namespace {

/// The two screens that a charge moves between, without their panels.
class TwoScreens final : public UIManager {
    struct Screen final : UINormalState {
        explicit Screen(std::string name) : key(std::move(name)) {}
        std::string Key() const override { return key; }
        void Enter(UIState*, const Arguments&) override {}
        void Exit(UIState*, const Arguments&) override {}
        void Resume(UIState*, const Arguments&) override {}
        void Suspend(UIState*, const Arguments&) override {}

        std::string key;
    };

    void Init() override {
        AddState(std::make_unique<Screen>("GameInObject"));
        AddState(std::make_unique<Screen>("GamInAttackObject"));
    }
};

class Charge : public HunterTest {
protected:
    // With 100 the hunter draws an axe during the leap; the first test sets -1 for the row that
    // goes without one.
    Charge() { mission.level.attackPlayerValue = 100; }

    /// Starts one against a hunter who is looking through a scope.
    Animal& Begin(float distance) {
        Arm("Rifle_4_A");
        Aim();
        Animal& lion = Place("Lion", {0, distance});
        lion.SetHeading(180);
        lion.StartAttack();
        return lion;
    }

    Attack& RunUntilItHangs(const Animal& animal) {
        if (!RunUntil([&] { return animal.IsIn(AnimalState::Attack); })) {
            throw std::runtime_error("The animal never leapt");
        }
        // By 0.6 seconds into the leap the scope and the firearm must both be away. The cast below
        // is to a reference, so it throws if the animal has left the state meanwhile.
        RunSeconds(0.6);
        EXPECT_FALSE(scope->IsActive() || IsDrawn(Gun().Object()));
        EXPECT_EQ(Rig().Fov(), PlayerCamera::DefaultFov());
        return dynamic_cast<Attack&>(*animal.CurrentFSMState());
    }

    static void Blast(Animal& animal) {
        animal.NotifyHit();
        animal.SpecialProcessingHit();
    }

    void ExpectBackOnTheHunt() {
        EXPECT_TRUE(RunUntil([] { return Hunter().isCanUseAuto(); }, 5));
        EXPECT_TRUE(Rig().AllowMove());
        // Exactly one of the two may hold: the firearm is drawn, or the sight is up and hides it.
        EXPECT_NE(IsDrawn(Gun().Object()), Hunter().SightState());
        EXPECT_FALSE(Hunter().NearWeapon() && IsDrawn(Hunter().NearWeapon()->Object()));
    }
};

TEST_F(Charge, AWonCounterBringsTheFirearmBackFromFarOrNearWithOrWithoutAnAxe) {
    const struct {
        float distance;
        bool hasAxe;
    } cases[] = {{25, true}, {2, true}, {25, false}};
    for (const auto& row : cases) {
        mission.level.attackPlayerValue = row.hasAxe ? 100 : -1;
        const Animal& lion = Begin(row.distance);
        Attack& leap = RunUntilItHangs(lion);
        EXPECT_EQ(Hunter().NearWeapon() && IsDrawn(Hunter().NearWeapon()->Object()), row.hasAxe);

        leap.AttackSucceed();
        ExpectBackOnTheHunt();
        EXPECT_TRUE(RunUntil([&] { return !lion.IsALive; }));
    }
}

TEST_F(Charge, AChargerKilledAtAnyStepGivesBackTheFirearmTheCameraAndTheScreen) {
    UIManager& screens = stage->AddComponent<TwoScreens>();
    screens.GoNext("GameInObject");

    Animal& running = Begin(25);
    ASSERT_TRUE(RunUntil([] { return Hunter().IsAttackState; }));
    Blast(running);
    ExpectBackOnTheHunt();

    Animal& closing = Begin(25);
    // The second kill waits until the firearm is being put away, a later step than the first kill,
    // which comes as soon as the hunter is under attack.
    ASSERT_TRUE(RunUntil([] { return Gun().CurrentFSMState() == WeaponState::Out; }));
    Blast(closing);
    ExpectBackOnTheHunt();

    Animal& leaping = Begin(25);
    RunUntilItHangs(leaping);
    screens.GoNext("GamInAttackObject");
    Blast(leaping);
    ExpectBackOnTheHunt();
    EXPECT_EQ(screens.CurrentStateName(), "GameInObject");
}

TEST_F(Charge, ALostCounterDragsTheCameraUntilTheMissionEnds) {
    Animal& lion = Begin(25);
    RunUntilItHangs(lion).AttackFailure();
    RunSeconds(1);
    Hunter().FinishAttackState();
    EXPECT_TRUE(Hunter().IsDead && Rig().Object().IsInside(lion.Object()));
    EXPECT_FALSE(Rig().AllowMove());

    Hunter().LevelEnd();
    // The rig still hangs inside the lion here, so it is detached before the Play state has to
    // bring it back to 1.6 above the origin.
    Rig().Object().SetParent(nullptr);
    Rig().SetCameraState(PlayerCamera::State::Play);
    RunFrames(2);
    EXPECT_LT(glm::distance(Rig().Object().Position(), {0, 1.6f, 0}), 1e-3f);
}

}  // namespace
}  // namespace kestrova
