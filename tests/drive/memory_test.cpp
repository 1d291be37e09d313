#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include "drive/driver.h"
#include "engine/core/files.h"

namespace drive {
namespace {

/// What the process holds in memory now, once the allocator has given back what it keeps spare.
double ResidentMegabytes() {
    malloc_trim(0);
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
    // Under half a megabyte for each mission; the allocator settles by some 10 MB over these.
    constexpr double kMostGrowth = 16;

    const engine::TemporaryFolder folder;
    Driver driver({});
    Play(driver, std::string(kPastTheTutorial) + "start\nuntil scene Main\n");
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
