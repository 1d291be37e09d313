// What the real game costs at 1280x720 on the top tier, played by the driver as a player would:
// its menus, a mission's loading, a hunt in the busiest region, its launch and its memory.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "animals/animal.h"
#include "animals/animal_factory.h"
#include "animals/navigation/node_manager.h"
#include "content/data/data_manager.h"
#include "drive/driver.h"
#include "engine/core/files.h"
#include "measurement.h"
#include "screens/menus/menu_keys.h"

extern char** environ;

namespace bench {
namespace {

using namespace kestrova;

/// A player past the tutorial, on a day whose bonus and free spin are taken, at the main menu.
const std::string kQuietMainMenu = std::string(drive::kPastTheTutorial) + R"(set BonusCount 0
set-text BonusTime 1772445600
set lottery_free_times_ 0
set-text FreeTime 1772445600
start
until screen UIMainMenu
)";

/// From a mission's preview until the weapon is up.
constexpr const char* kStartHunt = "tap 640 300\nuntil screen GameInObject\nwait 1.5\n";

/// The forest draws the most (`forest_floors`), and this mission puts six red deer in it.
constexpr const char* kHuntInTheBusiestRegion = "M_Level_17";
constexpr const char* kHuntedSpecies = "RedDeer";
/// The most that the top tier lets a scene hold.
constexpr int kHerd = 8;
/// A hunt with the most animals in each region, in the desert, the savanna and the forest.
constexpr std::array kHuntInEachRegion{"A_Level_20", "E_Level_20", "M_Level_17"};
constexpr std::array kMenuScreens{menu::kMain,    menu::kMissions,   menu::kSettings,
                                  menu::kLottery, menu::kCategories, menu::kAchievements,
                                  menu::kOffers,  menu::kLoginBonus};
constexpr double kScreenSettles = 0.4;
constexpr int kMenuFrames = 12;
constexpr int kSweeps = 2;
constexpr int kThermalSweeps = 1;
constexpr double kSweepSeconds = 1;

std::vector<double> Whole(const std::vector<drive::FrameTime>& frames) {
    std::vector<double> whole;
    for (const drive::FrameTime& frame : frames) whole.push_back(frame.step + frame.draw);
    return whole;
}

void RunLines(drive::Driver& driver, std::string_view lines) {
    std::istringstream script{std::string(lines)};
    driver.interpreter.Run(script, "(bench)");
}

/// The slowest screen's median frame, each drawn after its opening has settled.
double SlowestMenuFrame(drive::Driver& driver) {
    double slowest = 0;
    for (const char* screen : kMenuScreens) {
        driver.interpreter.RunLine(fmt::format("open {}", screen));
        driver.simulation.RunSeconds(kScreenSettles);
        std::vector<drive::FrameTime> frames;
        driver.simulation.frameTimes = &frames;
        driver.simulation.RunFrames(kMenuFrames);
        driver.simulation.frameTimes = nullptr;
        slowest = std::max(slowest, Quantile(Whole(frames), 0.5));
    }
    driver.interpreter.RunLine(fmt::format("open {}", menu::kMain));
    return slowest;
}

/// The fullest scenes of the top tier hold eight, and hunts that so fill are waves, in which
/// they come in one by one. So more of the hunted kind join the herd, on spawn places of its own.
void FillTheHerd() {
    const AnimalData* species = DataManager::GetAnimData(kHuntedSpecies);
    const int region = Animal::ALL().empty() ? 0 : Animal::ALL().front()->RegionIndex;
    const auto isTaken = [](const Node* node) {
        return std::ranges::any_of(Animal::ALL(), [&](const Animal* animal) {
            return glm::distance(animal->Position(), node->Object().Position()) < node->Radius();
        });
    };
    for (Node* node : NodeManager::Instance().GetAnimPlaceNode(region)) {
        if (std::ssize(Animal::ALL()) >= kHerd) break;
        if (!isTaken(node)) AnimalFactroy::Instance().CreateAnim(species, node, region, kHerd);
    }
}

/// Turns the view from one side to the other and back, `count` times in all.
void Sweep(drive::Driver& driver, int count) {
    const engine::Vec2 left(340, 360);
    const engine::Vec2 right(940, 360);
    for (int sweep = 0; sweep < count; ++sweep) {
        driver.hands.Drag(sweep % 2 ? right : left, sweep % 2 ? left : right, kSweepSeconds);
    }
}

/// Looks about the busiest region, then lets the autopilot shoot, look through the thermal
/// goggles and watch the kill camera until the mission is won.
void Hunt(drive::Driver& driver) {
    const auto start = Clock::now();
    driver.interpreter.RunLine(fmt::format("mission {}", kHuntInTheBusiestRegion));
    ReportMilliseconds("mission_load", Milliseconds(Clock::now() - start));
    RunLines(driver, kStartHunt);
    driver.interpreter.RunLine("wait 1");
    FillTheHerd();

    std::vector<drive::FrameTime> looking;
    driver.simulation.frameTimes = &looking;
    Sweep(driver, kSweeps);
    Report("hunt_animals",
           static_cast<double>(std::ranges::count(Animal::ALL(), true, &Animal::IsALive)));
    std::vector<double> drawnSteps;
    for (const drive::FrameTime& frame : looking) drawnSteps.push_back(frame.step);
    ReportMilliseconds("hunt_frame", Quantile(Whole(looking), 0.5));
    ReportMilliseconds("hunt_step_drawn", Quantile(drawnSteps, 0.5));

    // The same sweeps again with nothing drawn: the frame is then the step alone.
    std::vector<drive::FrameTime> undrawn;
    driver.simulation.frameTimes = &undrawn;
    driver.simulation.SetDrawEveryFrame(false);
    Sweep(driver, kSweeps);
    driver.simulation.SetDrawEveryFrame(true);
    ReportMilliseconds("hunt_step", Quantile(Whole(undrawn), 0.5));

    std::vector<drive::FrameTime> hunting = looking;
    driver.simulation.frameTimes = &hunting;
    RunLines(driver, "tap InfraredButton\nuntil sound UI_weapon_IR\n");
    Sweep(driver, kThermalSweeps);
    driver.interpreter.RunLine("tap InfraredButton");
    driver.interpreter.RunLine("hunt");
    driver.simulation.frameTimes = nullptr;
    driver.interpreter.RunLine("expect outcome Won");
    ReportMilliseconds("hunt_frame_p99", Quantile(Whole(hunting), 0.99));
}

void PlayTheGame() {
    drive::Driver driver({});
    RunLines(driver, kQuietMainMenu);
    driver.simulation.SetDrawEveryFrame(true);
    ReportMilliseconds("menu_frame", SlowestMenuFrame(driver));
    Hunt(driver);
}

/// Where the driver was built, beside this program.
std::filesystem::path DriverProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kestrova-drive";
}

/// A launch of the driver that reads `script`. `output` is the write end of a pipe, or -1 to drop
/// what it prints, which would break the bench's own lines.
pid_t Launch(const std::filesystem::path& script, int output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, script.c_str(), O_RDONLY, 0);
    if (output >= 0) {
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    const std::string program = DriverProgram().string();
    std::array<char*, 2> arguments{const_cast<char*>(program.c_str()), nullptr};
    pid_t child = 0;
    const int failed =
        posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot start " + program);
    return child;
}

/// Waits for `child`, and answers its peak resident memory in kilobytes.
long Reap(pid_t child) {
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the driver's script failed");
    return usage.ru_maxrss;
}

std::filesystem::path WriteScript(const engine::TemporaryFolder& folder, std::string_view lines) {
    const std::filesystem::path script = folder.Path() / "bench.play";
    std::ofstream(script) << lines;
    return script;
}

/// From the process's start to the first word it prints, once the main menu is up. Its frames run
/// as fast as they go, so the splash's timed waits take no longer than their frames.
void TimeLaunch() {
    const engine::TemporaryFolder folder;
    const auto script = WriteScript(folder, std::string(kQuietMainMenu) + "print screen\n");
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error("cannot make a pipe");
    const auto start = Clock::now();
    const pid_t child = Launch(script, pipe[1]);
    close(pipe[1]);
    char first = 0;
    const bool spoke = read(pipe[0], &first, 1) == 1;
    const auto shown = Clock::now();
    close(pipe[0]);
    Reap(child);
    if (!spoke) throw std::runtime_error("the driver never reached the main menu");
    ReportMilliseconds("launch", Milliseconds(shown - start));
}

/// Through the menus, then into a hunt in each region, drawn, and back to the menus.
void MeasureMemory() {
    std::string lines = kQuietMainMenu;
    for (const char* screen : kMenuScreens) lines += fmt::format("open {}\nwait 0.5\n", screen);
    const engine::TemporaryFolder folder;
    for (const char* mission : kHuntInEachRegion) {
        lines += fmt::format("open {}\nmission {}\n{}shot {}\n", menu::kMain, mission, kStartHunt,
                             (folder.Path() / "hunt.png").string());
        lines += "tap PauseButton\ntap ExitButton_bk\nuntil screen UIMainMission\n";
    }
    const long kilobytes = Reap(Launch(WriteScript(folder, lines), -1));
    Report("peak_rss_mb", static_cast<double>(kilobytes) / 1024);
}

const Survey kLaunch("launch", TimeLaunch);
const Survey kMemory("peak_rss", MeasureMemory);
const Survey kGame("game", PlayTheGame);
const Ratio kHuntFrame("hunt_frame_ratio", "hunt_frame", "floor");
const Ratio kHuntFrameP99("hunt_frame_p99_ratio", "hunt_frame_p99", "floor");
const Ratio kMenuFrame("menu_frame_ratio", "menu_frame", "floor");
const Ratio kStep("step_ratio", "hunt_step", "floor");
const Ratio kDrawnStep("step_in_drawn_frame_ratio", "hunt_step_drawn", "floor");
const Ratio kLaunchRatio("launch_ratio", "launch", "floor");
const Ratio kMissionLoad("mission_load_ratio", "mission_load", "floor");

}  // namespace
}  // namespace bench
