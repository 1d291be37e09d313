#include <algorithm>
#include <array>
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

// A player who plays on and on: into the forest's fullest hunt, one drawn look, and back out. The
// memory held swings by some 20 MB from one mission to the next as caches fill and empty, so the
// test compares the most held over missions 11 to 30 with the most held over 31 to 50: a leak of
// half a megabyte a mission raises the second by 10 MB, and one of a megabyte by 20.
TEST(Memory, FiftyMissionsInARowHoldWhatTenHeld) {
    constexpr int kSettling = 10;
    constexpr int kWindow = 20;
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer holds on to freed memory";
#endif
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
    std::array<double, 2> most{};
    for (int played = 1; played <= kSettling + 2 * kWindow; ++played) {
        Play(driver, mission);
        if (played <= kSettling) continue;
        double& window = most[(played - kSettling - 1) / kWindow];
        window = std::max(window, ResidentMegabytes());
    }
    EXPECT_LT(most[1] - most[0], kMostGrowth)
        << "at most " << most[0] << " MB over missions 11 to 30, " << most[1] << " over 31 to 50";
}

}  // namespace
}  // namespace drive
