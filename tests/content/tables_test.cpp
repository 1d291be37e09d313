/*
 * Feeds small text tables to the readers and to DataManager and checks the rows, lists and derived
 * values that come out. A test either calls a reader itself or starts the game, which loads the
 * tables, so the texts are set before Launch. What the player has done, such as upgrades, gear and
 * the first start, goes in through PlayerDataManager. Several tests compare log lines word for
 * word, so new wording breaks them.
 */
#include "content/data/data_manager.h"
#include "content/data/data_reader.h"
#include "content/data/tier_cuts.h"
#include "game_support/game_test.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using WeaponType = WeaponData::WeaponType;
using TablesTest = support::GameTest;

struct LowestTierTest : support::GameTest {
    LowestTierTest() : GameTest(PerformanceLevel::Lowest) {}
};

constexpr double kHour = 3600;

TEST_F(TablesTest, BadRowsAreDroppedAndBadCellsGiveZero) {
    SetTable("T",
             "goal, LevelName ,levelname,gameMode,motionBoat\r\n"
             " 12 ,a,x,2,FALSE\r\n"
             "1.5,b,x,,1\n"
             "1,c,x,Hunt_Mode,True,\n"
             ",a,,,\n");
    // The row of c has six cells for five columns and is dropped, as is the empty line after the
    // last break. So rows[2] is the second "a", whose empty cells leave goal and motionBoat at 1
    // and true.
    auto rows = *DataReader::LoadImportData<LevelData>("T");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::tuple(rows[0].goal, rows[0].gameMode, rows[0].RegionName),
              std::tuple(12, LevelData::GameMode::Motion_Wave_Mode, "Desert"));
    EXPECT_EQ(std::tuple(rows[1].goal, rows[1].motionBoat), std::tuple(0, false));
    EXPECT_EQ(std::tuple(rows[2].goal, rows[2].motionBoat), std::tuple(1, true));

    auto byName = DataReader::LoadTable(rows, "LevelName");
    // "nobody" is not there, so the fallback "a" is used, and of the two rows named "a" the first
    // stays.
    EXPECT_EQ(DataReader::GetTableRow(byName, "nobody", "a"), &rows[0]);
    EXPECT_THAT(log.lines, ElementsAre("Eroo!!!!!!!!!!T", "goal", "1.5", "Eroo!!!!!!!!!!T",
                                       "motionBoat", "1", "16   5   3", "erro!!!! get ValueT",
                                       "11   5   5", "erro!!!! get ValueT", "LevelName  a   "));
    log.errors.clear();
    EXPECT_FALSE(DataReader::LoadImportData<LevelData>("Absent"));
}

TEST_F(TablesTest, PairTablesAndTheOlderReaderKeepTheirOwnRules) {
    SetTable("Pairs", " a , 1\nb,2,more\nlonely\nb,3");
    const auto pairs = *DataReader::LoadTable("Pairs");
    // Spaces are kept, cells after the second are ignored, a line with one cell is dropped and the
    // first "b" wins over the second.
    EXPECT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs.at(" a "), " 1");
    EXPECT_EQ(pairs.at("b"), "2");
    EXPECT_FALSE(DataReader::LoadTable("Absent"));

    SetTable("T", "LevelName,goal\n a ,3\nb\n");
    const auto rows = *DataReader::LoadImportData1<LevelData>("T");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::tuple(rows[0].LevelName, rows[0].goal), std::tuple(" a ", 3));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("lonely"), HasSubstr("b,3"), "erro!!!! get ValueT",
                                       "erro!!!! get ValueT"));
    log.errors.clear();
}

TEST_F(LowestTierTest, OneByteOrderMarkBeforeATableIsNoPartOfIt) {
    const std::string mark = "\xEF\xBB\xBF";
    SetTable("Marked", mark + "LevelName,goal\na,3");
    SetTable("Twice", mark + mark + "LevelName,goal\na,3");
    SetTable("Regions", mark + "One\n\nTrue\n9\nd\nn\n0");

    const auto rows = *DataReader::LoadImportData<LevelData>("Marked");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::tuple(rows[0].LevelName, rows[0].goal), std::tuple("a", 3));
    // Only one is dropped: a second is text, and its column names no field.
    EXPECT_EQ(DataReader::LoadImportData<LevelData>("Twice")->at(0).LevelName, "");
    EXPECT_EQ(DataReader::LoadRegionResources("Regions").all.at(0).RegionName, "One");
}

TEST_F(LowestTierTest, LineTablesKeepTheirWholeBlocks) {
    SetTable("R",
             "One\n Dry, hot \nTrue\n 9 "
             "\nd\nn\n1\nscene_day\nTwo\n\nfalse\n0\nd\nn\n2\nscene_day\nscene_night\nThree\ncut");
    const DataReader::Regions regions = DataReader::LoadRegionResources("R");
    ASSERT_EQ(regions.all.size(), 2u);
    EXPECT_EQ(std::tuple(regions.all[0].Tips, regions.all[0].unlockStarNum),
              std::tuple(" Dry, hot ", 9));
    EXPECT_THAT(regions.entries.at("One"), ElementsAre("scene_day"));
    EXPECT_THAT(regions.entries.at("Two"), ElementsAre("scene_day_low", "scene_night"));
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre(HasSubstr("R:19: the last block is cut short")));

    // The 7 counts the lines that belong to "lake": two tiers, their counts 2 and 1, and the names
    // a, b and c. The key joins place and tier, and "hill" with 0 adds none.
    SetTable("D", "lake\n7\nLowest\n2\na\nb\nLow\n1\nc\nhill\n0\n");
    EXPECT_EQ(DataReader::LoadDynamicLoadPath("D"),
              (DataReader::NameLists{{"lakeLowest", {"a", "b"}}, {"lakeLow", {"c"}}}));
}

TEST_F(LowestTierTest, TheTablesAreCutDown) {
    SetTable("RegionData", "One\n\nTrue\n9\nd\nn\n0\nTwo\n\nTrue\n9\nd\nn\n0");
    SetTable(
        "LevelData",
        "LevelName,RegionName,ScenceName,target,goal,organName,requireTypeFour,attackPlayerValue\n"
        "a,One,s_night,brown_bear,5,Heart,Infrared,100\nb,Two,s_night,wolf,1,,Damper,-1");
    SetTable("AnimalData", "AnimalName,attackChance,maxHealth\nwolf,50,300");
    SetTable("AchievementData", "achievementName,achievementType\nx,ITEM_BATTERY\ny,ITEM_DRINK");
    SetTable("TipsData", "Content,isYable\nGoggles,False\nAim# then fire,");
    Launch();

    // On the lowest tier the night scene becomes a day one, the goal falls from 5 to 2, and the
    // organ and the Infrared requirement go. The second level keeps its Damper, so requirements
    // are not cleared wholesale.
    const LevelData& a = *DataManager::GetLevelData("a");
    EXPECT_EQ(std::tuple(a.ScenceName, a.target, a.goal, a.minSpwanCount, a.OrgameName(),
                         a.requireTypeFour, a.attackPlayerValue),
              std::tuple("s_day", "tiger_young", 2, 2, "", "", -1));
    const LevelData& b = *DataManager::GetLevelData("b", LevelData::MissionMode::LevelMode, "Two");
    EXPECT_EQ(std::tuple(b.ScenceName, b.requireTypeFour), std::tuple("s_day_low", "Damper"));
    EXPECT_EQ(DataManager::GetAnimData("wolf")->attackChance, -1);
    EXPECT_EQ(DataManager::GetAnimData("wolf")->GetAnimalHealth("Lung"), 200);
    EXPECT_EQ(DataManager::GetAchievementList().size(), 1u);
    // A comma would end the cell, so the table writes "#" for it. The tip marked False is gone,
    // which makes this the first.
    EXPECT_EQ(DataManager::GetTipsData()->Content, "Aim, then fire");
    EXPECT_FALSE(PlayerDataManager::ReadSound());

    DataManager::RegionPerformaceCheck();
    EXPECT_EQ(DataManager::GetRegionDataList().size(), 1u);
    EXPECT_EQ(DataManager::GetRegionDataList(true).size(), 2u);
}

TEST(TierCuts, TheLowTierCapsGoalsByMode) {
    using enum LevelData::GameMode;
    using enum AnimalData::AnimalType;
    for (const auto& [mode, animal, goal] :
         {std::tuple(Wave_Mode, Bird, 10), {Wave_Mode, Deer, 6}, {Motion_Wave_Mode, Deer, 4}}) {
        LevelData level{.animType = animal, .goal = 15, .gameMode = mode};
        CutToTier(level, PerformanceLevel::Low, true);
        EXPECT_EQ(level.goal, goal);
    }
}

TEST(WeaponData, DerivedValuesOfARow) {
    for (const auto& [seconds, gold] : {std::pair(90, 2), {120, 2}, {0, 0}})
        EXPECT_EQ(WeaponData{.importTime = seconds}.importCost(), gold) << seconds;
    for (const auto& [area, sentence] :
         {std::pair("Desert#Advanced", "Suites for Desert missions for Advanced Hunters."),
          {"Desert", ""}}) {
        EXPECT_EQ(WeaponData{.rankRegion = area}.rankRegionStr(), sentence) << area;
    }
    EXPECT_EQ(WeaponData::GetWeaonType("Shotgun"), WeaponType::Shotgun);
    EXPECT_EQ(WeaponData::GetWeaonType("shotgun"), WeaponType::Other);
}

TEST_F(TablesTest, UpgradesAddUpToTheInstalledLevels) {
    SetTable("WeaponData",
             "tableName,weaponDataType,damage,cost,twoPosY,sightType\n"
             "lost,DamageUpgrade,1000,,,\ngun,BaseData,10,5,1,Normal\n"
             "gun,DamageUpgrade,1,6,9,\ngun,DamageUpgrade,2,7,,\ngun,DamageUpgrade,4,8,,\n"
             "gun,ZoomUpgrade,,20,0.5,Scope\ngun,ZoomUpgrade,,30,0.25,");
    Launch();
    const WeaponTableData& gun = *DataManager::GetWeaponTableData("gun");
    // Kept from before the upgrade and compared below: CurrentData must not write the new sums
    // into the object it gave out earlier.
    const WeaponData& plain = gun.CurrentData();

    PlayerDataManager::SaveWeaponState("gun", 1541);
    const WeaponData& now = gun.CurrentData();
    // Damage adds up, 10 + 1 + 2. Cost is that of the second zoom row, twoPosY is the base 1 plus
    // that row's 0.25, and sightType stays Scope because that row leaves it empty.
    EXPECT_EQ(std::tuple(now.damage, now.cost, now.twoPosY, now.sightType),
              std::tuple(13, 30, 1.25f, SightType::Scope));
    EXPECT_EQ(plain.damage, 10);
    EXPECT_FALSE(gun.IsUpgradeFinishData());

    PlayerDataManager::SaveWeaponState("gun", PlayerDataManager::SetUpgrade(1541, 0, 5));
    EXPECT_EQ(gun.CurrentData().damage, 17);
    EXPECT_TRUE(gun.IsUpgradeFinishData());
}

TEST_F(TablesTest, SalesAndOffersGoByTheFirstStart) {
    SetTable("WeaponData",
             "tableName,weaponType,discountType,discountAmount,discountTime\n"
             "week0,Rifle,0,0.5,\nweek1,Rocket,1,0.5,\nshort,Rifle,3,0.5,24\nlong,Rifle,3,0.5,"
             "400\nowned,Rifle,3,0.5,400");
    SetTable("PackageData",
             "packageName,weaponName,limitTime,isDialogTips\ntimed,,193,True\narmed,week0,,"
             "True\nplain,,,");
    // Called for its effect: it fixes the start from which the 192 hours run, so it comes before
    // Skip.
    PlayerDataManager::GetFirstStartGameTime();
    PlayerDataManager::GrantGear("owned");
    Skip(192 * kHour);
    Launch();

    // "long" still has time left from its 400 hours, "short" ran out after 24 and is back at an
    // amount of 1, and "owned" is not offered to a player who has it.
    EXPECT_THAT(DataManager::GetWeaponNameList(WeaponType::DisCount2),
                ElementsAre("week1", "long"));
    EXPECT_THAT(DataManager::GetWeaponNameList(WeaponType::CutOff), ElementsAre("week0"));
    EXPECT_THAT(DataManager::GetWeaponNameList(WeaponType::Other), ElementsAre("week1"));
    EXPECT_THAT(DataManager::GetWeaponNameList(WeaponType::Pistol), IsEmpty());
    EXPECT_EQ(DataManager::GetWeaponTableData("short")->BaseData().discountAmount, 1);

    EXPECT_EQ(DataManager::GetTipsPackageData()->packageName, "timed");
    Skip(kHour);
    PlayerDataManager::GrantGear("week0");
    // At 193 hours "timed" has run out, and "armed" goes because its weapon is owned, which leaves
    // "plain".
    EXPECT_EQ(DataManager::GetPackageDataList().size(), 1u);
}

TEST_F(TablesTest, TipsTakeTurns) {
    SetTable("TipsData", "Content\na\nb");
    Launch();
    std::string shown;
    // The call with true returns the present tip and then moves on, so the first such call repeats
    // "a"; after "b" the turn wraps round.
    for (const bool isNext : {false, true, true, true})
        shown += DataManager::GetTipsData(isNext)->Content;
    EXPECT_EQ(shown, "aaba");

    PlayerDataManager::SaveCurrentTipsIndex(7);
    // A saved index beyond the two tips gives the first one and is left as it was.
    EXPECT_EQ(DataManager::GetTipsData()->Content, "a");
    EXPECT_EQ(PlayerDataManager::GetCurrentTipsIndex(), 7);
}

}  // namespace
}  // namespace kestrova
