#include <set>

#include "animal_test.h"
#include "animals/states/attack.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Behaviour : public AnimalTest {
protected:
    Behaviour() { BuildField(); }

    /// A lion that has just left the ground.
    Animal& Leaper() {
        // StartAttack only sets the charge going; the leap begins when the lion enters Attack. The
        // steps noted up to then are dropped, so that a test sees just what follows.
        Animal& lion = Spawn("Lion");
        lion.StartAttack();
        EXPECT_TRUE(RunUntilIn(lion, AnimalState::Attack));
        hunt.steps.clear();
        return lion;
    }

    static Attack& LeapOf(Animal& animal) {
        // The cast to a reference throws std::bad_cast unless the animal is in its Attack state,
        // so this is for use during the leap.
        return dynamic_cast<Attack&>(*animal.CurrentFSMState());
    }
};

TEST_F(Behaviour, AnUndisturbedAnimalGrazesAndStrollsOnce) {
    Animal& kudu = Spawn("Kudu");
    kudu.SetPosition(Find("Pasture")->Position().toVector3());
    std::multiset<std::string_view> started;
    for (int frame = 0; frame < 150 * 60; ++frame) {
        const std::string_view before = ClipOf(kudu);
        RunFrames();
        // Counts changes of clip, so one that loops is not counted again.
        if (ClipOf(kudu) != before) started.insert(ClipOf(kudu));
    }
    for (const char* clip : {"Idle2", "Idle3", "Idle4"}) EXPECT_GT(started.count(clip), 0u) << clip;
    // One stroll in 9000 frames: each of the three walking clips may start just once.
    for (const char* clip : {"IdleToWalk", "Walk", "WalkToIdle"})
        EXPECT_EQ(started.count(clip), 1u) << clip;
    EXPECT_TRUE(Find("Pasture")->Contains(kudu.Position()));
}

TEST_F(Behaviour, CrowdedAnimalsWalkApart) {
    Animal& one = Spawn("Kudu");
    Animal& other = Spawn("Kudu");
    // Half a metre apart counts as crowding, and a single frame must be enough to set one of them
    // walking.
    other.SetPosition(one.Position() + engine::kRight * 0.5f);
    RunFrames();
    EXPECT_TRUE(one.IsIn(AnimalState::Walk));
    RunSeconds(30);
    EXPECT_GT(glm::distance(one.Position(), other.Position()), one.Radius);
}

TEST_F(Behaviour, ARunnerIsWoundedThenStunnedAndStillLimpsToItsExit) {
    Animal& kudu = Spawn("Kudu");
    Animal::NotifyAll(Animal::kAlarm);
    EXPECT_EQ(hunt.vigilance, 1);
    ASSERT_TRUE(RunUntilIn(kudu, AnimalState::Flee));
    RunSeconds(1.5);

    // A damage of 1 wounds without killing. The hit clip comes first, and 1.5 seconds later the
    // limp, at about 0.6 of the species' top running speed.
    Shoot(kudu, {"Leg"}, 1);
    EXPECT_EQ(ClipOf(kudu), "RunHitToWounded");
    RunSeconds(1.5);
    EXPECT_EQ(ClipOf(kudu), "WoundedWalk");
    EXPECT_NEAR(glm::length(kudu.CurrentVelocity()), 0.6f * kudu.CurrentAnimalData()->maxSpeedRun,
                0.3f);

    // Two grenades hold it for twice as long.
    Animal::NotifyAll(Animal::kStun);
    Animal::NotifyAll(Animal::kStun);
    const Vec3 place = kudu.Position();
    RunSeconds(17.9);
    // Compared exactly, since a stunned animal must not drift at all.
    EXPECT_EQ(kudu.Position(), place);

    // The limping kudu still has to count as an exit, be switched off and give up its node.
    ASSERT_TRUE(RunUntil([&] { return exits == 1; }));
    EXPECT_FALSE(kudu.Object().IsActive());
    EXPECT_EQ(kudu.CurrentNode(), nullptr);
}

TEST_F(Behaviour, TheFallFitsTheShot) {
    // The kudu stands ahead of the hunter, so a heading of 180 faces him and gives DeathFront,
    // while 90 and -90 turn opposite flanks to him and give DeathLeft and DeathRight. On the run,
    // the body shot gives RunDeath, but the neck shot gives a head clip with a side.
    const struct {
        AnimalState state;
        float heading;
        const char* region;
        const char* clip;
    } cases[] = {{AnimalState::Idle, 180, "Body", "DeathFront"},
                 {AnimalState::Idle, 90, "Body", "DeathLeft"},
                 {AnimalState::Walk, -90, "Head", "DeathRight"},
                 {AnimalState::Alert, 90, "Body", "VigilanceToDeath"},
                 {AnimalState::Flee, 90, "Body", "RunDeath"},
                 {AnimalState::Flee, -90, "Neck", "RunDeathHeadRight"}};
    for (const auto& [state, heading, region, clip] : cases) {
        Animal& kudu = Spawn("Kudu");
        kudu.StateMachine().SetState(state);
        kudu.SetHeading(heading);
        Shoot(kudu, {region}, 1000);
        // A dead animal has to ignore the order to flee, or a running clip would replace the fall.
        kudu.Flee(Animal::kAnew, {});
        EXPECT_EQ(ClipOf(kudu), clip);
    }
}

TEST_F(Behaviour, WhoChargesDependsOnMissionAndSpecies) {
    // A mission value of 100 charges with a species value of 0. A mission value of 50 does not,
    // unless the species brings 200. A negative value on either side rules the charge out, as in
    // (-1, 200) and (100, -1).
    const struct {
        int mission, species;
        bool charges;
    } cases[] = {
        {100, 0, true}, {50, 0, false}, {-1, 200, false}, {100, -1, false}, {50, 200, true}};
    // A copy, so that the changed attackChance does not stay in the shared table.
    AnimalData data = *DataManager::GetAnimData("Lion");
    Animal& lion = Spawn("Lion");
    lion.SetAnimalData(&data);
    for (const auto& [mission, species, charges] : cases) {
        hunt.level.attackPlayerValue = mission;
        data.attackChance = species;
        lion.InitAttackPlayer();
        EXPECT_EQ(lion.AttackPlayer, charges) << mission << " x " << species;
    }
}

TEST_F(Behaviour, ChargersComeOneAtATimeAndACounterKills) {
    Animal& far = Spawn("Hyena");
    Animal& near = Spawn("Lion");
    // About 33.1 m from the hunter against the lion's 27 m, so the lion goes first and the hyena
    // has to wait in Alert until the lion is dead.
    far.SetPosition({3, 0, 33});
    near.SetPosition({0, 0, 27});
    far.AttackPlayer = near.AttackPlayer = true;
    Animal::NotifyAll(Animal::kAlarm);

    ASSERT_TRUE(RunUntilIn(near, AnimalState::Attack));
    EXPECT_THAT(hunt.steps, ElementsAre("camera 0.7", "weapon 0.2", "leap"));
    // The leap starts at the species' own distance from the hunter, measured along the ground.
    EXPECT_NEAR(VectorXZ(near.Position()).magnitude(),
                near.CurrentAnimalData()->attackDistanceFromCamera, 0.2f);
    EXPECT_TRUE(far.IsIn(AnimalState::Alert));

    hunt.steps.clear();
    RunSeconds(1);
    LeapOf(near).AttackSucceed();
    EXPECT_THAT(hunt.steps, ElementsAre("swing true"));
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(ClipOf(near), "AttackDeath");
    EXPECT_TRUE(RunUntilIn(far, AnimalState::Attack));
    EXPECT_FALSE(near.Object().IsActive());
}

TEST_F(Behaviour, AWoundedChargerWheelsRoundAndAStunOnlyDelaysIt) {
    Animal& lion = Spawn("Lion");
    lion.AttackPlayer = true;
    // Heading 0 looks away from the hunter, so the lion must turn to nearly 180 before it can
    // charge.
    lion.SetHeading(0);
    Shoot(lion, {"Body"}, 1);
    ASSERT_TRUE(RunUntilIn(lion, AnimalState::AttackRun));
    EXPECT_GT(std::abs(lion.Heading()), 170);

    lion.Notify(Animal::kStun);
    EXPECT_TRUE(lion.IsIn(AnimalState::Stun));
    // The first noted step means that the lion has taken the camera. Until then a stun interrupts
    // the charge; afterwards it is ignored, and the lion's death has to be noted as "abandoned".
    ASSERT_TRUE(RunUntil([&] { return !hunt.steps.empty(); }));
    lion.Notify(Animal::kStun);
    EXPECT_TRUE(lion.IsIn(AnimalState::AttackRun)) << "too late, once it has the camera";

    Shoot(lion, {"Body"}, 1000);
    EXPECT_EQ(hunt.steps.back(), "abandoned");
}

TEST_F(Behaviour, AChargeFromWithinLeapingDistanceHandsOverBeforeItLeaps) {
    Animal& lion = Spawn("Lion");
    lion.SetNode(Find("Stand"));
    // Two metres away is already within leaping distance, so both times shrink to 0, but the order
    // of the steps must stay the same.
    lion.SetPosition({0, 0, 2});
    lion.StartAttack();
    RunFrames(3);
    EXPECT_THAT(hunt.steps, ElementsAre("camera 0.0", "weapon 0.0", "leap"));

    lion.NotifyHit();
    lion.SpecialProcessingHit();
    EXPECT_EQ(hunt.steps.back(), "abandoned");
}

TEST_F(Behaviour, TheLeapWaitsForTheTutorialHangsForTheTapsAndEndsTheMissionWithoutAClip) {
    PlayerDataManager::SetAttackGuideState(false);
    Animal& lion = Leaper();
    const AnimalData& species = *lion.CurrentAnimalData();
    // While the attack lesson is not done, the clip stops at attackStartTime, and ten seconds of
    // waiting must not carry it further.
    RunSeconds(10);
    const double frozenAt = lion.CurrentAnimState()->time;
    EXPECT_NEAR(frozenAt, species.attackStartTime, 0.02);

    LeapOf(lion).ReturnAnimaSpeed();
    // The leap hangs for attackHangTime per button, three times over. In that span the clip has to
    // cover the stretch from attackStartTime to attackEndTime, whatever its natural speed.
    RunSeconds(hunt.level.attackHangTime * static_cast<float>(hunt.NumButton()));
    EXPECT_NEAR(lion.CurrentAnimState()->time - frozenAt,
                species.attackEndTime - species.attackStartTime, 0.005);

    LeapOf(lion).AttackFailure();
    EXPECT_THAT(hunt.steps, ElementsAre("swing false", "lost 0.01"));
}

TEST_F(Behaviour, ABirdFallsToAnyHitOrElseFliesOffUnannounced) {
    // Create and not Spawn, so that no frame runs before the birds take off.
    Animal& duck = *Create("Duck");
    Animal& goose = *Create("Goose");
    duck.Fly();
    goose.Fly();
    RunSeconds(6);
    EXPECT_GT(duck.Position().y, 2);

    // Even a damage of 0 brings a bird down.
    Shoot(duck, {"Body"}, 0);
    EXPECT_EQ(kills, 1);
    RunSeconds(4.5);
    EXPECT_EQ(ClipOf(duck), "Impact");
    // The position is the middle of the bird's collider, so half its height above the ground means
    // that it lies on it.
    EXPECT_FLOAT_EQ(duck.Position().y, duck.ColliderHeight / 2);
    RunSeconds(1);
    EXPECT_FALSE(duck.Object().IsActive());

    EXPECT_TRUE(RunUntil([&] { return !goose.Object().IsActive(); }, 90));
    EXPECT_EQ(exits, 0);
}

TEST_F(Behaviour, ThePoolServesPastTheLimitAndHandsBackAWholeAnimal) {
    Animal& boss = Spawn("Great_Kudu");
    const float radius = boss.Radius;
    Shoot(boss, {"Leg"}, 10000);
    RunSeconds(4);
    // Four seconds after the kill the corpse still fills the single place that a limit of 1
    // allows. After six it is ready for reuse.
    EXPECT_EQ(Create("Great_Kudu", 1), nullptr) << "the corpse is too fresh";

    RunSeconds(2);
    // At the limit no new animal is made, but a pooled one of the species asked for is handed out
    // again. So the zebra is refused, while the great kudu comes back as the same object.
    EXPECT_EQ(Create("Zebra", 1), nullptr);
    EXPECT_THAT(log.lines, Contains(testing::HasSubstr("max!!!")));
    ASSERT_EQ(Create("Great_Kudu", 1), &boss);
    EXPECT_EQ(Create("Great_Kudu", 1), nullptr) << "it was pooled twice, but is there once";

    EXPECT_TRUE(boss.IsALive && boss.IsIn(AnimalState::Idle) && !boss.IsWound());
    EXPECT_EQ(boss.HealthState(), 1);
    EXPECT_EQ(boss.Radius, radius);
    EXPECT_TRUE(Find("Pasture")->Contains(boss.Position()));
    EXPECT_NEAR(boss.Position().y, 0, 0.01f);
}

TEST_F(Behaviour, ABossWearsItsOwnCoatAndHorns) {
    Animal& plain = Spawn("Kudu");
    Animal& boss = Spawn("Great_Kudu");
    const auto coat = [](Animal& animal) {
        return animal.BodyRender->SharedMaterial()->MainTexture();
    };
    EXPECT_NE(coat(boss), coat(plain));

    const SceneObject& holder = *boss.Object().Find("kudu_horn");
    // Exactly one child: the boss's horns replace the plain ones and do not join them.
    ASSERT_EQ(holder.ChildCount(), 1u);
    EXPECT_EQ(holder.Child(0).name, "kudu_boss_horns");
}

}  // namespace
}  // namespace kestrova
