/*
 * Checks where a hunt places its animals and when they arrive in waves or along a ride. Each test
 * fills in the mission, starts it and looks at the animals of one node or of the whole scene. In
 * the timed tests the waits add up from Start(), so a changed wait shifts every check after it.
 */
#include "missions/mission_test.h"

namespace kestrova {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Property;
using testing::SizeIs;

class Spawning : public MissionTest {
protected:
    static const std::vector<Animal*>& On(std::string_view node) {
        return engine::Scene::Get().Find(node)->GetComponent<Node>()->AnimalList();
    }

    void StartRide() {
        mission.gameMode = GameMode::Motion_Wave_Mode;
        mission.regionIndex = 8;
        mission.minSpwanCount = 3;
        mission.CurrentAnimalLevel = 3;
        mission.levelTime = 40;
        Start("Track");
    }
};

TEST_F(Spawning, TheGoalStandsOnTheNamedNodeAndTheRestInTheBand) {
    mission.specificNodeOne = "Far";
    mission.placeNodeLevel = 1;
    mission.minSpwanCount = 5;
    mission.CurrentAnimalLevel = 2;
    Start();
    // Two goal animals on the named node and three others make up the minimum of five; a sixth is
    // added on top.
    EXPECT_THAT(On("Far"), SizeIs(2));
    EXPECT_THAT(On("Near"), SizeIs(3));
    EXPECT_THAT(On("Middle"), SizeIs(1)) << "the one that fills the scene takes the emptiest node";
}

TEST_F(Spawning, AMixedHerdFillsTheLoadAndKeepsHuntersFromTheirPrey) {
    // Kudu has weight 0, so the draw can only give lions. Near must then hold the Gemsboks and no
    // lion.
    SetTable("RandomAnimData", "RandomAnimName,animName,weight\nherd,Kudu,0\nherd,Lion,1");
    mission.RandomAnimalDataName = "herd";
    mission.placeNodeLevel = 1;
    mission.CurrentAnimalLevel = 3;
    Start();
    EXPECT_THAT(Living("Lion"), SizeIs(6));
    EXPECT_EQ(On("Near"), Living("Gemsbok"));
}

TEST_F(Spawning, NothingStandsOnEntriesOrComesWithoutThem) {
    mission.placeNodeLevel = static_cast<int>(Node::LevelState::InState);
    Start();
    EXPECT_THAT(Living(), IsEmpty());

    mission.regionIndex = 1;
    mission.CurrentAnimalLevel = 3;
    for (const GameMode mode : {GameMode::Wave_Mode, GameMode::Motion_Wave_Mode}) {
        mission.gameMode = mode;
        Start();
        RunSeconds(1);
        EXPECT_THAT(Living(), IsEmpty());
    }
}

TEST_F(Spawning, AWaveRunsInOneByOneAndThenPauses) {
    mission.gameMode = GameMode::Wave_Mode;
    mission.CurrentAnimalLevel = 3;
    Start();
    // The checks fall at 1.4, 8.9 and 14.1 seconds: one runner, then two, and more only after the
    // pause.
    RunSeconds(1.4);
    EXPECT_THAT(Living(), ElementsAre(Property(&Animal::isRun, true)));
    RunSeconds(7.5);
    EXPECT_THAT(Living(), SizeIs(2));
    RunSeconds(5.2);
    EXPECT_GT(Animal::ALL().size(), 2u);
    EXPECT_FALSE(Missions().HadAttack);
}

TEST_F(Spawning, AWaveSendsOneChargerAtATime) {
    mission.gameMode = GameMode::Wave_Mode;
    mission.CurrentAnimalLevel = 3;
    mission.minSpwanCount = 8;
    mission.attackPlayerValue = 100;
    Start();
    std::ptrdiff_t most = 0;
    for (int second = 0; second < 20; ++second) {
        RunSeconds(1);
        most = std::max(most, std::ranges::count(Living(), true, &Animal::isAttack));
    }
    // One and not zero: the test also fails when no animal charges at all.
    EXPECT_EQ(most, 1);
}

TEST_F(Spawning, ARideStartlesEveryAnimalOfANodeAndStopsAtTheLastRegion) {
    StartRide();
    RunSeconds(5);
    EXPECT_THAT(Living(), AllOf(SizeIs(3), Each(Property(&Animal::isRun, false))));
    RunSeconds(5);
    EXPECT_THAT(Living(), AllOf(SizeIs(3), Each(Property(&Animal::isRun, true))));

    // At 39 seconds the ride has gone from region 8 to 9, with one second left of its 40. The two
    // seconds below run out the clock.
    RunSeconds(29);
    EXPECT_THAT(Living(), AllOf(SizeIs(3), Each(Field(&Animal::RegionIndex, 9))));
    EXPECT_EQ(Outcome(), LevelState::Playing) << "those that got away do not lose a ride";
    RunSeconds(2);
    EXPECT_THAT(ends, ElementsAre(LevelState::Lost));
}

TEST_F(Spawning, OnlyTheVehicleFiresAZone) {
    StartRide();
    SceneObject& grenade = Build("SphereCollider:");
    RunSeconds(1);
    // Moved in a second after the start, so that something other than the vehicle arrives at the
    // zone while the ride is on.
    grenade.SetPosition({0, 0, 60});
    RunSeconds(1);
    EXPECT_THAT(On("Last"), IsEmpty());
}

}  // namespace
}  // namespace kestrova
