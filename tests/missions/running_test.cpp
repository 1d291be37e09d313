/*
 * Plays whole hunts and checks how they are won, lost, announced and paid. A test fills in the
 * mission, calls Start() to spawn from it, and then acts through kills, escapes or passing time.
 * Outcome() gives the state at once, while ends collects results as they are announced, which can
 * be later. Tests that play several hunts in a loop unload the mission between the passes.
 */
#include <functional>

#include "animals/animal_factory.h"
#include "content/data/data_manager.h"
#include "engine/core/time.h"
#include "missions/mission_test.h"
#include "missions/mission_texts.h"

namespace kestrova {
namespace {

using enum LevelState;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

/// The low tier has no kill camera, so every kill lands at once.
class Outcomes : public MissionTest {
protected:
    Outcomes() : MissionTest(PerformanceLevel::Low) {}

    // Needs a living animal. The exit is reported while the animal still exists; destroying it
    // comes second.
    static void LetEscape() {
        Animal& animal = *Living().at(0);
        Messager::onAnimalExited(animal);
        AnimalFactroy::Instance().DestroyAnimal(animal);
    }
};

TEST_F(Outcomes, TheGoalKillWinsAndIsAnnouncedOnceAfterTwoSeconds) {
    // One more than the goal of two, so that an animal is still alive at the win to have its
    // gameEnd set.
    mission.minSpwanCount = 3;
    Start();
    Kill();
    EXPECT_EQ(Outcome(), Playing);
    EXPECT_EQ(StringUtil::GetPlayingObjectInfoStr(Missions()), "Kill 2 Gemsboks (1/2)");

    Kill();
    EXPECT_EQ(Outcome(), Won);
    EXPECT_TRUE(Living().at(0)->gameEnd);
    RunSeconds(1.9);
    EXPECT_THAT(ends, IsEmpty());
    RunSeconds(9);
    EXPECT_THAT(ends, ElementsAre(Won));
    EXPECT_THAT(hostCalls, Contains("flurrySendMap(LevelEvents, level_success, Trial)"));
    EXPECT_EQ(Profile::GetRegionLevelProgress("AdvancedLevelMode"), 1);
    EXPECT_THAT(Animal::ALL(), IsEmpty());
    EXPECT_EQ(GameManger::Instance()->Player(), nullptr);
}

TEST_F(Outcomes, OnlyKillsThroughTheOrganCountAndAHuntWithoutTargetsIsLost) {
    mission.organName = "Head";
    mission.minSpwanCount = 3;
    Start();
    Kill({"Head", "Brain"});
    // A body and heart hit kills without counting, so the goal still lacks one when the last
    // animal escapes below.
    Kill({"Body", "Heart"});
    EXPECT_EQ(Missions().CurrentGoalNum(), 1);
    EXPECT_EQ(StringUtil::GetObjectInfoStr(Missions()),
              "Kill 2 Gemsboks with a [65ea37]Head[-] shot");

    LetEscape();
    RunSeconds(2.1);
    EXPECT_THAT(ends, ElementsAre(Lost));
    EXPECT_EQ(Missions().CurrentFailureType(), LevelManager::FailureType::ABILITY);
    EXPECT_EQ(Profile::GetGameFaiure(), 1);
}

TEST_F(Outcomes, TheResultSaysWhyAHuntWasLostAndTheFirstReasonStands) {
    using enum LevelManager::LossCause;
    const auto wound = [] {
        Animal& animal = *Living().at(0);
        WeaponShotInfo pellet{&animal, 1, {{"Leg", {}}}};
        animal.NotifyHit(pellet, {&animal}, true);
        animal.ProcessingHit(false);
    };
    constexpr const char* kEscaped = "The Gemsboks got away.\nA shot alarms the whole herd.";
    const std::string escapedTapping =
        std::string(kEscaped) + "\nHold the fire button to keep firing.";
    // Whatever takes the last target gives the reason: an escape in the second case, a kill
    // without a Lung hit in the fifth. The line about holding the fire button appears only when
    // AR_1_A is carried and an animal was wounded; either alone, as in the first and third cases,
    // leaves it out.
    const struct {
        std::function<void()> play;
        const char* weapon;
        LevelState end;
        std::string why;
    } cases[] = {
        {[] { LetEscape(), LetEscape(); }, "AR_1_A", Lost, kEscaped},
        {[] { Kill(), LetEscape(); }, "Rifle_1_A", Lost, kEscaped},
        {[&] { wound(), LetEscape(), LetEscape(); }, "Rifle_1_A", Lost, kEscaped},
        {[&] { wound(), LetEscape(), LetEscape(); }, "AR_1_A", Lost, escapedTapping},
        {[] { LetEscape(), Kill(); }, "Rifle_1_A", Lost, "No Gemsbok is left for a Lung shot."},
        {[] {}, "Rifle_1_A", Lost, "Time ran out."},
        {[] { Missions().SetLevelEnd(Lost, 1, Charge); }, "Rifle_1_A", Lost,
         "You did not stop the charge."},
        {[] { Kill({"Lung"}), Kill({"Lung"}); }, "Rifle_1_A", Won, ""},
    };
    mission.organName = "Lung";
    // The case with the empty play loses through this clock alone; in the others it must not
    // replace a reason already given.
    mission.levelTime = 1;
    for (const auto& [play, carried, end, why] : cases) {
        SCOPED_TRACE(why);
        ends.clear();
        weapon = carried;
        Start();
        play();
        // The clock runs out while a loss waits to be announced.
        RunSeconds(2.5);
        EXPECT_THAT(ends, ElementsAre(end));
        EXPECT_EQ(StringUtil::GetLossInfoStr(Missions()), why);
        GameManger::Instance()->UnloadResources();
    }
}

TEST_F(Outcomes, AClockThatLandsExactlyOnZeroLosesAndCallsOffCharges) {
    Launch();
    // Two frames' worth of time, so the countdown reaches zero on the second frame and a test for
    // less than zero would miss it.
    mission.levelTime = 2 * engine::Time::Get().Delta();
    Start();
    EXPECT_FLOAT_EQ(Missions().CurrentVigilanceTime(), 0.5f);
    RunFrames(2);
    EXPECT_THAT(ends, ElementsAre(Lost));
    EXPECT_THAT(Living(), Each(Field(&Animal::gameEnd, true)));
}

TEST_F(Outcomes, TimeDoesNotLoseAHuntInWhichAnAnimalMayCharge) {
    mission.attackPlayerValue = 100;
    mission.levelTime = 0.5f;
    Start();
    RunSeconds(1.5);
    EXPECT_EQ(Outcome(), Playing);
}

TEST_F(Outcomes, ALateKillWinsUntilTheLossIsAnnouncedAndNotAfter) {
    mission.goal = 1;
    for (const bool isAnnounced : {false, true}) {
        ends.clear();
        Start();
        Missions().SetLevelEnd(Lost, 1);
        // The loss is due after one second. A kill at 0.9 turns the pending result into a win but
        // keeps its time, since the win is out by 1.1 and not two seconds after the kill. A kill
        // at 1.1 comes too late.
        RunSeconds(isAnnounced ? 1.1 : 0.9);
        Kill();
        RunSeconds(0.2);
        EXPECT_THAT(ends, ElementsAre(isAnnounced ? Lost : Won));
        EXPECT_EQ(Outcome(), ends.at(0));
        GameManger::Instance()->UnloadResources();
    }
}

TEST_F(Outcomes, AContinueKeepsTheKillsAndARetryDoesNot) {
    Start();
    Kill();
    // The continue has to come first, as it takes over the one kill made before the loop.
    for (const bool isContinue : {true, false}) {
        GameManger::Instance()->UnloadResources();
        Profile::SetUseAgain(isContinue);
        Start();
        EXPECT_EQ(Missions().CurrentGoalNum(), isContinue ? 1 : 0);
        EXPECT_EQ(StringUtil::GetHaveDoneObjectInfo(Missions()),
                  isContinue ? "Kill 1 Gemsbok\n" : "");
    }
}

TEST_F(Outcomes, EnoughMedalsUnlockTheNextRegionUnlessTheMissionIsARandomOne) {
    mission.goal = 1;
    Launch();
    Profile::SetHaveStarCount("Advanced", DataManager::GetRegionData("Advanced")->unlockStarNum);
    // The random mission goes first, because it could prove nothing once the other one has opened
    // Expert.
    for (const auto mode :
         {LevelData::MissionMode::RandomMode, LevelData::MissionMode::LevelMode}) {
        mission.missionMode = mode;
        Start();
        Kill();
        RunSeconds(2.1);
        EXPECT_EQ(Profile::GetCurrentRegionState("Expert"),
                  mode == LevelData::MissionMode::LevelMode);
        GameManger::Instance()->UnloadResources();
    }
    EXPECT_FALSE(Profile::GetCurrentRegionState("Master"));
}

TEST_F(Outcomes, RewardsAreRoundedUpPartByPart) {
    // The parts are the bonus, half of it again for a Quality of 0.5, and a sum for the organs
    // hit. A loss pays a fifth of each, rounded up on its own: 130 gives 26, 65 gives 13, and 6
    // gives 2 because 1.2 is rounded up. Doubling comes last, on the total of 215.
    const struct {
        LevelState end;
        std::vector<Regions> kills;
        bool isDoubled;
        int total;
    } cases[] = {
        {Won, {{"Heart"}}, false, 130 + 65 + 6},
        {Lost, {{"Heart"}}, false, 26 + 13 + 2},
        {Lost, {}, false, 0},
        {Won,
         {{"Heart", "Heart", "Lung"}, {"Heart"}, {"Brain"}},
         true,
         2 * (130 + 65 + 11 + 3 + 6)},
    };
    mission.bounsValue = 130;
    // More than the three kills of the largest case, so no hunt wins by itself and SetLevelEnd()
    // decides the result.
    mission.goal = mission.minSpwanCount = 4;
    Launch();
    DataManager::GetWeaponTableData("Rifle_1_A")->SetBaseData([] {
        WeaponData rifle = DataManager::GetWeaponTableData("Rifle_1_A")->BaseData();
        rifle.Quality = 0.5f;
        return rifle;
    }());

    for (const auto& [end, kills, isDoubled, total] : cases) {
        Start();
        for (const auto& regions : kills) Kill(regions);
        Missions().SetLevelEnd(end, 1);
        Profile::SetDoubleCashState(isDoubled);
        // GetReward() also pays the money out, so the balance is read before the call.
        const int cash = Profile::GetCurrentCoinsOne();
        EXPECT_EQ(Missions().GetReward(), total);
        EXPECT_EQ(Profile::GetCurrentCoinsOne(), cash + total);
        GameManger::Instance()->UnloadResources();
    }
}

TEST_F(Outcomes, AnExplosionStrikesNoOrganButCountsAndPays) {
    mission.goal = 1;
    mission.bounsValue = 100;
    Start();
    Animal& victim = *Living().at(0);
    // No regions are passed, so the reward is the bare bonus of 100.
    victim.NotifyHit();
    victim.SpecialProcessingHit();
    EXPECT_EQ(Outcome(), Won);
    EXPECT_EQ(Missions().GetReward(), 100);
}

using KillCamera = MissionTest;

TEST_F(KillCamera, ShowsTheWinningShotAndHoldsOffTheClock) {
    mission.levelTime = 0.2f;
    Start();
    Kill();
    EXPECT_EQ(Missions().CurrentGoalNum(), 1);
    // This kill reaches the goal, but it is not counted before the camera has run. The clock of
    // 0.2 seconds must stand still meanwhile, or the hunt would be lost.
    Kill();
    EXPECT_EQ(Missions().CurrentGoalNum(), 1);
    RunSeconds(12);
    EXPECT_THAT(ends, ElementsAre(Won));
}

}  // namespace
}  // namespace kestrova
