#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "drive/driver.h"
#include "engine/core/files.h"

namespace drive {
namespace {

/// What the process holds in memory now.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Play(Driver& driver, const std::string& lines) {
    std::istringstream script(lines);
    driver.interpreter.Run(script, "(missions)");
}

// A player who plays on and on: into the forest's fullest hunt, one drawn look, and back out.
TEST(Memory, FiftyMissionsInARowHoldWhatTenHeld) {
    constexpr int kFirst = 10;
    constexpr int kAll = 50;
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer holds on to freed memory";
#endif
    // A fifth of a megabyte for each mission, well above what the allocator keeps for itself.
    constexpr double kMostGrowth = 8;

    const engine::TemporaryFolder folder;
    Driver driver({});
    Play(driver, R"(set base_guide_ 1
set second_guide_ 1
set rifle_guide_ 1
set thermal_guide_ 1
set attack_guide_ 1
set auto_shot_guide_ 1
set drink_guide_ 1
set battery_guide_ 1
set select_boundy_tips 1
set first_show_daily_bouns_ 1
start
until scene Main
)");
    const std::string mission = fmt::format(R"(mission M_Level_17
tap 640 300
until screen GameInObject
shot {}
tap PauseButton
tap ExitButton_bk
until screen UIMainMission
)",
                                            (folder.Path() / "hunt.png").string());
    double afterFirst = 0;
    for (int played = 1; played <= kAll; ++played) {
        Play(driver, mission);
        if (played == kFirst) afterFirst = ResidentMegabytes();
    }
    const double afterAll = ResidentMegabytes();
    EXPECT_LT(afterAll - afterFirst, kMostGrowth)
        << afterFirst << " MB after " << kFirst << " missions, " << afterAll << " after " << kAll;
}

}  // namespace
}  // namespace drive
