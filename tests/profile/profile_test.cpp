/*
 * Checks the saved state of the player: money, energy, levels, regions, daily rewards, upgrades
 * under way, achievements and purchases. Tests set tables and stored values first and then call
 * Launch(), which loads the tables and repairs what was saved. Skip() moves the clock by seconds,
 * and stored gives the raw saved values, so that a test can damage them or see exactly what was
 * written.
 */
#include <climits>

#include "content/data/data_manager.h"
#include "game_support/game_test.h"
#include "profile/achievement_manager.h"
#include "profile/host/host_bridge.h"
#include "profile/import_update_manager.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using Profile = PlayerDataManager;

constexpr double kDay = 86400;

class ProfileTest : public support::GameTest {
protected:
    ProfileTest() {
        // The model "gone" has no row in MainFile below, which makes Rifle_1_A a weapon whose
        // files are missing.
        SetTable("WeaponData",
                 "tableName,weaponName,weaponType\nAR_1_A,ar,AssaultRifles\nRifle_1_A,gone,"
                 "Rifle\nTVG_1,,TVG\nORV_1,,ORV\nORV_2,,ORV");
        SetTable("MainFile", "a,b,c,d,e,f\nar.x,LocalAssets,True,1,0,");
    }

    void Confirm(std::string product) {
        host->Send(kHostCallbackObject, "onPurcaseSuccess", std::move(product));
        RunFrames();
    }

    engine::Preferences& stored = engine::Preferences::Get();
};

TEST_F(ProfileTest, PayingNeverMakesMoney) {
    Profile::AddConisTwo(30);
    // A failed payment takes nothing and returns the shortfall as a negative number: 30 - 50 =
    // -20. The full 30 can still be spent afterwards.
    EXPECT_EQ(Profile::UseCoinsTwo(50), -20);
    EXPECT_LT(Profile::UseCoinsTwo(-1), 0);
    EXPECT_EQ(Profile::UseCoinsTwo(30), 1);
    EXPECT_EQ(stored.GetInt("conis_two_", -1), 0);

    Profile::AddCoinsOne(INT_MAX);
    Profile::AddCoinsOne(5);
    EXPECT_EQ(Profile::GetCurrentCoinsOne(), INT_MAX);
}

TEST_F(ProfileTest, EnergyRefillsFromTheMomentItWasFirstSpent) {
    Profile::InitPlayerEnergy();
    Skip(1000);
    EXPECT_TRUE(Profile::UsePlayerEnergy(2, false));
    Skip(199.3);
    EXPECT_TRUE(Profile::UsePlayerEnergy(1, false));
    EXPECT_FALSE(Profile::UsePlayerEnergy(13, false));
    // Three units are missing at 300 seconds each, less the 199.3 since the first was spent:
    // 700.7, cut to 700.
    EXPECT_EQ(Profile::GetEnergyFullTimes(), 700);

    Skip(102);
    // At 301.3 seconds one unit is due. The stored time moves on by 300 and not to the present, so
    // the 1.3 seconds left over count toward the next unit.
    Profile::UpdatePlayerEnergy();
    EXPECT_EQ(Profile::GetPlayerEnergy(), 13);
    EXPECT_EQ(stored.GetText("current_addenergy_time_"), "2026-03-02T10:21:40Z");

    // A clock set back costs one step, not the whole difference.
    Skip(-10 * kDay);
    EXPECT_LE(Profile::GetEnergyFullTimes(), 600);
    Skip(10'000);
    Profile::UpdatePlayerEnergy();
    EXPECT_EQ(Profile::GetPlayerEnergy(), 15);
}

TEST_F(ProfileTest, LevelsGoOnPastTheTable) {
    SetTable("PlayerXpData", "playerXP,levelupReward\n0,0\n100,3\n250,5");
    Launch();
    EXPECT_FALSE(Profile::AddPlayerValue(99));
    EXPECT_TRUE(Profile::AddPlayerValue(51));
    EXPECT_FLOAT_EQ(Profile::GetPlayerLevelProgress(), 1 / 3.0f);
    EXPECT_EQ(Profile::GetPlayerLevelupReward(), 3);
    // Past the table the last gap of 150 repeats: levels 4 and 5 begin at 400 and 550, and 150 +
    // 400 just reaches the latter.
    EXPECT_TRUE(Profile::AddPlayerValue(400));
    EXPECT_EQ(Profile::GetPlayerLevel(), 5);
}

TEST_F(ProfileTest, AFlatExperienceTableEndsTheLevels) {
    SetTable("PlayerXpData", "playerXP\n0\n100\n100");
    Launch();
    // The last gap is zero, so repeating it would give levels without end; the count stops at the
    // table's three rows.
    Profile::AddPlayerValue(INT_MAX);
    EXPECT_EQ(Profile::GetPlayerLevel(), 3);
}

TEST_F(ProfileTest, ALaunchUnlocksRegionsAndRepairsTheGearInUse) {
    SetTable("RegionData",
             "A\n\nTrue\n9\nd\nn\n0\nSoon\n\nFalse\n0\nd\nn\n0\nB\n\nTrue\n9\nd\nn\n0\nC\n\nTrue\n9"
             "\nd\nn\n0");
    Profile::SetHaveStarCount("A", 9);
    Profile::SetCurrentUseWeapon("TVG_1");
    Profile::SetCurrentUseBoat("sunk");
    stored.SetText("TVG_1", "8193");
    Launch();

    // The nine medals of A open B across Soon, which is marked False and passed over.
    EXPECT_EQ(Profile::GetCurrentRegionName(), "B");
    EXPECT_FALSE(Profile::GetCurrentRegionState("C") || Profile::GetCurrentRegionState("Soon"));
    EXPECT_EQ(Profile::GetCurrentUseWeapon() + Profile::GetCurrentUseBoat(), "AR_1_AORV_2");
    EXPECT_EQ(stored.GetText("AR_1_A") + " " + stored.GetText("TVG_1"), "1 8193");
    EXPECT_FALSE(Profile::GetBuyRifle());
}

TEST_F(ProfileTest, TheLoginStreakFollowsTheServersDays) {
    std::vector<int> offers;
    for (const double days : {0, 0, 1, 0, 1, 2, 1}) {
        // A second claim on the same day gets -1 and leaves the streak alone, while a gap of two
        // days sends it back to 0.
        Skip(days * kDay);
        offers.push_back(Profile::GetSevenDayReward());
        Profile::SaveSevenDayReward();
    }
    EXPECT_THAT(offers, ElementsAre(0, -1, 1, -1, 2, 0, 1));

    // An unreadable start begins a new streak, and losing the server does not undo the claim.
    stored.SetText("BonusTime", "yesterday");
    EXPECT_EQ(Profile::GetSevenDayReward(), 0);
    host.reset();
    Profile::SaveSevenDayReward();
    // Without the host the day cannot be told, which gives -2; -1 means that today's reward is
    // taken.
    EXPECT_EQ(Profile::GetSevenDayReward(), -2);
    host.emplace(hostCalls);
    EXPECT_EQ(Profile::GetSevenDayReward(), -1);
}

TEST_F(ProfileTest, SpinsAndVideosRenewOnceADay) {
    Launch();
    Profile::SetCurrentFreeTimes(2);
    EXPECT_TRUE(Profile::GetFreeDataTimes());
    EXPECT_FALSE(Profile::GetFreeDataTimes());
    // Renewing sets the count to 1 and does not add to the 2 left over.
    EXPECT_EQ(Profile::GetCurrentFreeTimes(), 1);

    for (int video = 0; video < 6; ++video) Profile::UseAdsTimes();
    // The clock starts at 10:00, so this is 23:00 on the same day and the hour after it reaches
    // midnight. The date decides, not 24 hours passed.
    Skip(13 * 3600);
    EXPECT_FALSE(Profile::UpdateAdsDataTimes());
    EXPECT_EQ(Profile::GetAdsTimes(), -1);
    Skip(3600);
    EXPECT_TRUE(Profile::UpdateAdsDataTimes());
    EXPECT_EQ(Profile::GetAdsTimes(), 5);
}

TEST_F(ProfileTest, ImportsArriveInOrderAndSurviveALaunch) {
    // A count far beyond the rows that exist. Loading must end with the readable ones, and the
    // second row is dropped for its x where a number belongs.
    stored.SetInt("current_weapon_upgrade_wait_count_", INT_MAX);
    stored.SetText("weapon_upgrade_wait_info_0", "AR_1_A#Sight#2#2027-01-01T00:00:00Z#600");
    stored.SetText("weapon_upgrade_wait_info_1", "AR_1_A#Sight#x#2026-03-02T10:00:00Z#1");
    Launch();
    ImportUpdateManager& imports = ImportUpdateManager::Instance();
    imports.AddWeaponInfo("AR_1_A", "Barrel", 0, 60, 60);
    imports.AddWeaponInfo("Rifle_1_A", "Its model is missing", 0, 10, 10);
    EXPECT_EQ(imports.AlramManagerRegister(), 10);

    imports.Read();
    Skip(61);
    // The rifle's 10 seconds are over too, but its missing model holds it back. It stays in the
    // list and is one of the two rows counted at the end.
    EXPECT_EQ(imports.UpdateWaitTimeOk()->weaponDisplayName, "Barrel");
    imports.DeletaWeaponInfo(*imports.UpdateWaitTimeOk());
    EXPECT_FALSE(imports.UpdateWaitTimeOk());
    EXPECT_EQ(stored.GetText("weapon_upgrade_wait_info_0"),
              "AR_1_A#Sight#2#2026-03-02T10:10:00Z#600");
    EXPECT_EQ(stored.GetInt("current_weapon_upgrade_wait_count_"), 2);
}

TEST_F(ProfileTest, DeedsCountTowardTheRowsThatTheyFit) {
    SetTable("AchievementData",
             "achievementName,achievementType,achievementRequire1,achievementGradeCount,"
             "gradeOneValue,gradeTwoValue,rewardOneValue,rewardTwoValue,description\n"
             "deer,ANIMAL_COUNT,deer,2,1,3,10,20,Take "
             "*\nheart,ANIMAL_ORGAN_COUNT,Heart,1,9,,,,\nrifle,ANIMAL_WEAPON_COUNT,Rifle,1,9,,,,\n"
             "fowl,ANIMAL_WEAPON_BIRD,Rifle,1,9,,,,\nanywhere,ANIMAL_ENVIRONMENT_COUNT,,1,9,,,,"
             "\nboss,ANIMAL_RARE_COUNT,,1,9,,,,");
    Launch();
    AchievementManager& manager = AchievementManager::Instance();
    const LevelData mission{.missionMode = LevelData::MissionMode::ChallengeMode};
    // Each kill is reported three times, yet the rifle and boss rows reach 4 and not 12. The deer
    // row stops at 3, the value of its last grade.
    for (int kill = 0; kill < 4; ++kill) {
        for (const char* organ : {"Heart", "Lung", ""})
            manager.AddAchievement({.AnimalName = "red_deer"}, mission, {}, organ);
    }
    std::vector<int> counts;
    for (const AchievementData& row : DataManager::GetAchievementList())
        counts.push_back(stored.GetInt(row.achievementName));
    EXPECT_THAT(counts, ElementsAre(3, 4, 4, 0, 0, 4));

    AchievementData& deer = DataManager::GetAchievementList()[0];
    EXPECT_EQ(manager.GetAchievementState(), 1);
    EXPECT_EQ(manager.GetAchievementReward(deer), 10);
    EXPECT_EQ(deer.Description(), "Take 3");
    EXPECT_EQ(manager.GetAchievementReward(deer), 20);
    EXPECT_EQ(manager.GetAchievementState(deer), AchievementManager::AchievementState::FINISH);
}

TEST_F(ProfileTest, AConfirmedPurchaseIsAlwaysGranted) {
    SetTable("PackageData",
             "packageName,weaponName,limitTime,diamondCount,drinkCount\n,,,999,\nNewbie "
             "Pack,Rifle_1_A,1,40,2");
    Launch();
    for (const char* product : {"money_199", "diamond_199", "money_1"}) Confirm(product);
    EXPECT_FALSE(Profile::ReadAddFree());

    // The offer has run out and its rifle is owned, with upgrades, by the time the host answers.
    Profile::SaveWeaponState("Rifle_1_A", 1541);
    Skip(kDay);
    EXPECT_EQ(DataManager::GetPackageDataList().size(), 1u);
    Confirm("newbie_499");
    // Of the 90, the pack gives 40; the nameless row with its 999 must not be paid out.
    EXPECT_EQ(std::tuple(Profile::GetCurrentCoinsOne(), Profile::GetCurrentCoinsTwo(),
                         Profile::GetCurrentDrink()),
              std::tuple(1200, 90, 5));
    // Granting the rifle afresh would overwrite the upgrades kept in this number.
    EXPECT_EQ(Profile::GetWeaponState("Rifle_1_A"), 1541);
    EXPECT_TRUE(Profile::ReadAddFree());
}

TEST_F(ProfileTest, AdvertisementsWaitForTheRatingOfferAndEndWithAPurchase) {
    const auto showAll = [this] {
        hostCalls.clear();
        HostCalls::showFeatureView();
        HostCalls::ShowGameInFullScreen();
        return hostCalls.size();
    };
    // One of the two calls reaches the host from the start, the other only once the rating state
    // is 0.
    EXPECT_EQ(showAll(), 1u);
    Profile::SetShowFiveStarState(0);
    EXPECT_EQ(showAll(), 2u);
    Profile::SetAddFree();
    EXPECT_EQ(showAll(), 0u);
}

}  // namespace
}  // namespace kestrova
