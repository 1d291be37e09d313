#include <sstream>

#include <gtest/gtest.h>

#include "content/data/data_manager.h"
#include "drive/driver.h"
#include "drive/quarry.h"

namespace drive {
namespace {

// Birds take off from where the wave's arrivals come in, so a site whose entries lie out of view
// opens its bird waves on an empty sky. The hunter has not turned yet.
TEST(BirdWaves, TheFirstBirdsAreInViewWithinASecondAndAHalf) {
    Driver driver({});
    std::istringstream launch(std::string(kPastTheTutorial) + "start\nuntil scene Main\n");
    driver.interpreter.Run(launch, "(launch)");
    Interpreter& script = driver.interpreter;
    int waves = 0;
    for (const kestrova::LevelData& mission : kestrova::DataManager::GetLevelDataList()) {
        if (mission.animType != kestrova::AnimalData::AnimalType::Bird) continue;
        ++waves;
        script.RunLine("mission " + mission.LevelName);
        script.RunLine("wait 1.5");
        EXPECT_GT(CountInView(), 0) << mission.LevelName << " on " << mission.layoutName;
        for (const char* leave :
             {"tap PauseButton", "tap ExitButton_bk", "until screen UIMainMission"})
            script.RunLine(leave);
    }
    EXPECT_GT(waves, 0);
}

}  // namespace
}  // namespace drive
