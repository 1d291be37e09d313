/*
 * Checks two choices made from data tables: which mission a region offers next, and which gear the
 * player is advised to take for a mission. Both fixtures write a small table and only then launch
 * the game, so that the game starts with these rows. The tests then change the profile or the
 * mission's demands and compare the answer. A missing mission or missing advice is turned into
 * "none", so that every case can be compared as text.
 */
#include "content/data/data_manager.h"
#include "missions/level_require_manager.h"
#include "missions/mission_test.h"
#include "missions/weapon_adviser.h"

namespace kestrova {
namespace {

using enum LevelData::MissionMode;

class Choice : public MissionTest {
protected:
    Choice() {
        // Trek and Hard ask for level 9, which the player in these tests does not have, so they
        // stand for missions that do not qualify.
        SetTable(
            "LevelData",
            "LevelName,RegionName,missionMode,randMinLevel\n"
            "First,Advanced,LevelMode,\nSecond,Advanced,LevelMode,\n"
            "Stroll,Advanced,RandomMode,\nWalk,Advanced,RandomMode,\nTrek,Advanced,RandomMode,9\n"
            "Only,Advanced,SpecialMode,\n"
            "Hard,Expert,RandomMode,9");
        Launch();
    }

    static std::string Offer(LevelData::MissionMode mode, std::string_view region = "Advanced") {
        const LevelData* offered = Missions().GetCurrentMissionByMode(region, mode);
        return offered ? offered->LevelName : "none";
    }
};

TEST_F(Choice, StoryMissionsFollowTheProgress) {
    // Progress counts the missions done: a negative value is treated as the start, 1 gives the
    // second row, and 2 is past the last one.
    const std::pair<int, const char*> cases[] = {{-3, "First"}, {1, "Second"}, {2, "none"}};
    for (const auto& [progress, name] : cases) {
        Profile::SetRegionLevelProgress("AdvancedLevelMode", progress);
        EXPECT_EQ(Offer(LevelMode), name);
    }
    EXPECT_EQ(Offer(ChallengeMode), "none");
}

TEST_F(Choice, AWonMissionGivesWayIfAnotherQualifies) {
    for (int win = 0; win < 6; ++win) {
        const std::string won = Offer(RandomMode);
        // Asking again without a win must not draw another mission.
        EXPECT_EQ(Offer(RandomMode), won);
        Missions().UpdateRandomMission("Advanced", *DataManager::GetLevelData(won));
        // Only Stroll and Walk qualify, so each win hands over to the other one.
        EXPECT_EQ(Offer(RandomMode), won == "Walk" ? "Stroll" : "Walk");
    }
    Missions().UpdateRandomMission("Advanced", *DataManager::GetLevelData("Only"));
    // No other special mission exists, so the one just won is offered again and the player is not
    // left with nothing.
    EXPECT_EQ(Offer(SpecialMode), "Only");
    EXPECT_EQ(Offer(RandomMode, "Expert"), "none");
}

class Gear : public MissionTest {
protected:
    using Require = LevelRequireManager;

    Gear() {
        // The first row of a name is the weapon itself, and later rows with the same name are its
        // upgrades, whose values are added: AR_1_A does 40 damage and 60 with its upgrade.
        SetTable("WeaponData",
                 "tableName,weaponType,weaponDataType,damage,Shake,magazineCapacity,maxPower,"
                 "batteryLife,shock,frequency,unlockRegion,unlockMedal\n"
                 "AR_1_A,AssaultRifles,,40,0.6,8,2,,,,,\nAR_1_A,,DamageUpgrade,20,,,,,,,,\n"
                 "Weak,Rifle,,50,0.5,5,4,,,,,\nWeak,,DamageUpgrade,10,,,,,,,,\nWeak,,DamageUpgrade,"
                 "60,,,,,,,,\n"
                 "Fair,Rifle,,80,0.5,5,4,,,,,\nFair,,DamageUpgrade,40,,,,,,,,\n"
                 "Locked,Rifle,,500,0.5,5,4,,,,Advanced,5\n"
                 "TVG_1,TVG,,,,,,10,,,,\nTVG_2,TVG,,,,,,20,,,,\n"
                 "ORV_1,ORV,,,,,,,0.5,1,,\nORV_2,ORV,,,,,,,1,1,,\n"
                 "Shaky,Rifle,,70,0.7,4,4,,,,,\nShaky,,DamageUpgrade,40,,,,,,,,\n"
                 "Shaky,,StabilityUpgrade,,-0.3,,,,,,,\nShaky,,CapacityUpgrade,,,8,,,,,,\n"
                 "Steady,Rifle,,70,0.6,6,4,,,,,\nSteady,,DamageUpgrade,40,,,,,,,,\n"
                 "Steady,,StabilityUpgrade,,-0.2,,,,,,,\nSteady,,CapacityUpgrade,,,6,,,,,,");
        Launch();
    }

    void Demand(const char* type, float damage) {
        mission.requireTypeOne = type;
        mission.requireTypeOneValue = damage;
    }

    std::string Advice(std::string_view inHand = "AR_1_A") {
        const bool isAdvised =
            adviser.CheckNeedChangeWeapon(&mission, *DataManager::GetWeaponTableData(inHand));
        return isAdvised ? adviser.ChangeWeaponName() : "none";
    }

    WeaponIntelligenceCheckManager adviser;
};

TEST_F(Gear, EachUnmetDemandHasItsBit) {
    const struct {
        LevelData mission;
        // One bit for each unmet demand, so a mission can fail several at once: the wrong class
        // alone gives 0x22, which is 0x2 and 0x20.
        int mask;
        // The entry that the mask leads to, or -1 if nothing is unmet. Where two bits are set,
        // only one entry is given: 0x44 leads to 1.
        int item;
    } cases[] = {
        {{.requireTypeOne = "AnyWeapon", .requireTypeOneValue = 40}, 0, -1},
        {{.requireTypeOne = "AnyWeapon", .requireTypeOneValue = 41}, 0x2, 0},
        {{.requireTypeOne = "Rifle"}, 0x22, 0},
        {{.requireTypeTwo = "S",
          .requireTypeTwoValue = 0.5f,
          .requireTypeThird = "Mag",
          .requireTypeThirdValue = 10},
         0x44,
         1},
        {{.requireTypeThird = "Zoom", .requireTypeThirdValue = 3}, 0x8, 2},
        {{.requireTypeFour = "Infrared", .requireTypeFourValue = 11}, 0x10, 3},
        {{.requireTypeFour = "Damper", .requireTypeFourValue = 0.7f, .motionBoat = true}, 0x80, 5},
        {{.requireTypeFour = "Damper", .requireTypeFourValue = 0.7f, .motionBoat = false}, 0, -1},
        {{.requireTypeFour = "Spring", .requireTypeFourValue = 0.7f}, 0x100, 6},
    };
    for (const auto& row : cases) {
        // Two functions check different demands, and their bits do not overlap, so the masks can
        // be joined.
        EXPECT_EQ(Require::Instance().UpdateLevelGunState(&row.mission) |
                      Require::UpdateOtherState(&row.mission),
                  row.mask);
        EXPECT_EQ(Require::GotoItem(row.mask), row.item);
    }
}

TEST_F(Gear, TheAdviserPrefersWhatIsOwnedAndThenWhatNeedsLeast) {
    Demand("AssaultRifles", 60);
    // The weapon in hand does 40 and its upgrade adds 20, which just reaches 60.
    EXPECT_EQ(Advice(), "none") << "an upgrade will do";

    Demand("Rifle", 100);
    // Fair gets to 80 + 40 = 120 with one level. Weak has 50 + 10 = 60 after its first level and
    // needs the second too.
    EXPECT_EQ(Advice(), "Fair") << "one level of it will do";
    // Without upgrades no unlocked rifle reaches 100; the best of them, Fair, has 80.
    EXPECT_TRUE(adviser.CheckNeedChangeWeaponNoUpgrade(&mission,
                                                       *DataManager::GetWeaponTableData("AR_1_A")));
    EXPECT_EQ(std::tuple(adviser.ChangeWeaponName(), adviser.ChangeWeaponIndex()),
              std::tuple("", 1));
    Profile::GrantGear("Weak");
    // Owning counts for more than the number of levels, so Weak now wins over Fair, until Fair is
    // owned as well.
    EXPECT_EQ(Advice(), "Weak");
    Profile::GrantGear("Fair");
    EXPECT_EQ(Advice(), "Fair");

    mission.requireTypeFour = "Infrared";
    mission.requireTypeFourValue = 15;
    // TVG_1 gives 10 of the 15 asked for and TVG_2 gives 20. Gear of another kind, as in the next
    // check, is not affected by this demand.
    EXPECT_EQ(Advice("TVG_1"), "TVG_2");
    EXPECT_EQ(Advice("ORV_1"), "none");
}

TEST_F(Gear, BetweenOwnedWeaponsTheSteadierOrFullerWinsAndElseTheFirst) {
    Profile::GrantGear("Shaky");
    Profile::GrantGear("Steady");
    Demand("Rifle", 100);
    struct Case {
        float steadiness;
        float rounds;
        const char* advised;
    };
    // Both fall short of the damage alike, and are as good once upgraded.
    const Case cases[] = {{0, 0, "Shaky"}, {0.5f, 0, "Steady"}, {0, 10, "Steady"}};
    for (const auto& [steadiness, rounds, advised] : cases) {
        // The mission is shared by all cases, so a demand that is not wanted has to be cleared
        // from the case before.
        mission.requireTypeTwo = steadiness > 0 ? "Stable" : "";
        mission.requireTypeTwoValue = steadiness;
        mission.requireTypeThird = rounds > 0 ? "Mag" : "";
        mission.requireTypeThirdValue = rounds;
        EXPECT_EQ(Advice(), advised) << steadiness << " " << rounds;
    }
}

TEST_F(Gear, NeitherLockedGearNorAnUnfilledClassIsAdvised) {
    Demand("AnyWeapon", 10);
    // The weapon in hand does 40, well over the 10 asked for, so there is nothing to advise.
    EXPECT_EQ(Advice(), "none");
    Demand("Rifle", 300);
    // Only Locked can do 300, and it needs five stars in its region; once they are there, it is
    // advised.
    EXPECT_EQ(Advice(), "none");
    Profile::SetHaveStarCount("Advanced", 5);
    EXPECT_EQ(Advice(), "Locked");
}

}  // namespace
}  // namespace kestrova
