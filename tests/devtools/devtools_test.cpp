/*
 * Exercises the developer tools on a launched game, mostly through the files they leave behind:
 * the economy simulation, the table export, texture sizes, the node report, bundle loading and the
 * background download. Tests that need particular input write it first, as replaced tables or a
 * packed bundle, then run the tool and compare its output text exactly or in part. The download
 * test serves its own replies from a second thread while the main thread runs frames.
 */
#include <thread>

#include <httplib.h>

#include "content/data/data_manager.h"
#include "devtools/economy_simulation.h"
#include "devtools/scripts/loading_scripts.h"
#include "devtools/statistics.h"
#include "devtools/table_tools.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_loader.h"
#include "game_support/game_test.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using DevtoolsTest = support::GameTest;

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    // A file that cannot be read counts as empty text, so the failure shows up in the caller's
    // comparison. A closing newline yields a last empty string, which is why the simulation's
    // expected rows end with "".
    const std::string text = engine::ReadFile(file).value_or("");
    const auto lines = engine::Split(text, '\n');
    return {lines.begin(), lines.end()};
}

TEST_F(DevtoolsTest, TheSimulationBuysUpgradesAndCountsReplays) {
    // AR_1_A starts at 10 damage and mission One asks for 20, so both upgrades are needed: 10 + 5
    // + 8 = 23, for 100 of cost and 3 of cost2.
    SetTable("WeaponData",
             "tableName,weaponName,weaponType,weaponDataType,damage,cost,cost2\n"
             "AR_1_A,a,AssaultRifles,BaseData,10,0,0\n"
             "AR_1_A,small,AssaultRifles,DamageUpgrade,5,100,0\n"
             "AR_1_A,large,AssaultRifles,QualityUpgrade,8,0,3\n"
             "Rifle_1_A,b,Rifle,BaseData,30,1700,0\n"
             "Shotgun_1,c,Shotgun,BaseData,40,500,0\n"
             "Pistol_1,d,Pistol,BaseData,50,700,0\n"
             "Rifle_2,e,Rifle,BaseData,60,-1,9");
    SetTable("LevelData",
             "LevelName,RegionName,requireTypeOne,requireTypeOneValue,bounsValue,energyCost\n"
             "One,Advanced,AssaultRifles,20,0,9\n"
             "Two,Advanced,Rifle,30,0,9\n"
             "Three,Advanced,Shotgun,40,0,1\n"
             "Four,Expert,Pistol,50,0,1\n"
             "Five,Expert,Rifle,60,100,1");
    Launch();
    // Owning the pistol does not make it free in the simulation: row Four still charges 700,
    // taking the running cost from 2300 to 3000.
    PlayerDataManager::GrantGear("Pistol_1");

    testValue(false);
    // The thirteenth and fourteenth columns are running totals of cost and income. Row Two costs
    // 1800 against 1500, so replays add 800; row Three breaks even at 2300 and needs none.
    // Rifle_2, priced at -1, is listed as 888888 but leaves the cost total at 3000.
    EXPECT_THAT(LinesOf(TableToolsFolder() / "levelTest.csv"),
                ElementsAre("One,1,100,0,2,large#small#,AR_1_A,0,3,,0,False,100,1500,0,False",
                            "Two,2,0,800,0,,Rifle_1_A,1700,0,,0,True,1800,2300,2,True",
                            "Three,3,0,0,0,,Shotgun_1,500,0,,0,False,2300,2300,0,False",
                            "Four,4,0,2300,0,,Pistol_1,700,0,,0,True,3000,4600,6,False",
                            "Five,5,0,120,0,,Rifle_2,888888,0,,0,False,3000,4720,0,False", ""));
}

TEST_F(DevtoolsTest, TheExportWritesSampleRowsAndStopsAtAnUnknownRecord) {
    // Records are exported in order until an unknown name, so WeaponData is written and LevelData,
    // which follows "Nonsense", is not.
    SaveCsv::Save({"WeaponData", "Nonsense", "LevelData"});

    const auto lines = LinesOf(TableToolsFolder() / "WeaponData.csv");
    ASSERT_EQ(lines.size(), 42);
    EXPECT_THAT(lines[4], StartsWith("Gun_3,rifle_ar27,GunName,SemiAuto#Scope,SniperMuzzleFire,"));
    EXPECT_THAT(lines[41], HasSubstr(",upd_rifle_a_sight_05,"));
    // Equal comma counts show that the last row has as many columns as the header.
    EXPECT_EQ(std::ranges::count(lines[41], ','), std::ranges::count(lines[0], ','));
    EXPECT_FALSE(std::filesystem::exists(TableToolsFolder() / "LevelData.csv"));
}

TEST_F(DevtoolsTest, TextureMemoryCountsEveryMipLevel) {
    // The levels of a 4 by 4 image hold 16 + 4 + 1 = 21 pixels, which at four bytes each makes 84.
    EXPECT_EQ(UtilAssetsInfo::getTextureMemory({"Small", engine::Image(4, 4)}), 84);
    // The argument is in kilobytes, so 84 bytes are passed as 84 / 1024, and 1024 is where the
    // unit changes to M.
    EXPECT_EQ(UtilAssetsInfo::getMemoryShow(84.0f / 1024), "0.08KB");
    EXPECT_EQ(UtilAssetsInfo::getMemoryShow(1024), "1.00M");
}

TEST_F(DevtoolsTest, TheNodeReportGivesEachWayOut) {
    engine::SceneLoader::Get().Load("DevScripts");
    RunFrames(2);

    const std::string report = engine::ReadFile(save.Path() / "Info.txt").value_or("");
    // These texts are matched letter for letter, so spacing and spelling in the report matter.
    // Meadow gets out at Gate by way of Ford, while Island has no route.
    EXPECT_THAT(report, HasSubstr("InOutState Name= Gate  \n"));
    EXPECT_THAT(report, HasSubstr("Meadow Path= Meadow->Ford->Gate->\n"));
    EXPECT_THAT(report, HasSubstr("No Path erro!!!==Island\n"));
    EXPECT_THAT(report, HasSubstr("RegionIndex =6\nThe layout RegionIndex No Node!!!!"));
}

TEST_F(DevtoolsTest, ABundleInTheDataFolderGivesItsModel) {
    // The object is looked up as "Sample", the name inside the packed YAML, not by the bundle's
    // file name.
    const engine::Bundle::Member members[] = {{"Gear/rifle_ar27.yaml", "name: Sample"}};
    engine::WriteFile(save.Path() / "DownLoadFiles/rifle_ar27.velmor3d",
                      engine::Bundle::Pack(members));
    engine::Scene::Get().Create("Loader").AddComponent<TestGo>();
    RunFrames();

    EXPECT_TRUE(engine::Scene::Get().Find("Sample"));
}

TEST_F(DevtoolsTest, AShortBodyIsAFailedAttemptAndIsTriedAgain) {
    setenv("no_proxy", "127.0.0.1", 1);
    httplib::Server server;
    std::atomic<int> requests = 0;
    server.Get("/file", [&](const auto&, httplib::Response& answer) {
        // Only the third request gets the promised four bytes; the others get two and are then
        // broken off. The count runs on across both fetches, so the first uses request 1 and the
        // second uses 2 and 3.
        const bool isWhole = ++requests == 3;
        answer.set_content_provider(4, "x/y", [=](auto, auto, httplib::DataSink& sink) {
            sink.write("data", isWhole ? 4 : 2);
            return isWhole;
        });
    });
    const std::string address =
        fmt::format("http://127.0.0.1:{}/file", server.bind_to_any_port("127.0.0.1"));
    // The port is bound before this thread starts, so the address is already known. The thread
    // joins when it is destroyed, so server.stop() must come first or the test would never end.
    const std::jthread serving([&] { server.listen_after_bind(); });

    SceneObject& object = engine::Scene::Get().Create("Fetcher");
    object.AddComponent<engine::Camera>();
    auto& fetcher = object.AddComponent<TestBackGroundWorker>();
    const auto fetch = [&](int retries) {
        fetcher.Retries = retries;
        fetcher.DownLoadFile(address, save.Path() / "new/file");
        while (fetcher.IsDownLoading()) RunFrames();
    };

    fetch(0);
    EXPECT_EQ(requests, 1);
    EXPECT_THAT(fetcher.Error, StartsWith("ERRO!!!!!"));
    fetch(5);
    EXPECT_EQ(requests, 3);
    EXPECT_EQ(fetcher.Error, "");
    EXPECT_EQ(engine::ReadFile(save.Path() / "new/file"), "data");
    server.stop();
}

}  // namespace
}  // namespace kestrova
