/*
 * Turns the command line into engine settings, checks that the content and a save folder are
 * there, and runs the game in a window. Defaults are filled in before parsing, so options override
 * them. A standard exception from parsing or play ends as one line on the error stream and exit
 * status 1.
 */
#include <cstdio>
#include <exception>
#include <random>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/run_options.h"
#include "desktop/desktop_host.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/machine.h"
#include "engine/platform/window_loop.h"

namespace {

/// A program that ./play built stands in the build folder, beside the build's settings; an
/// installed one does not.
bool RunsFromTheBuild() {
    // With an error code, a folder that cannot be read counts as "not there" and does not throw,
    // which would hide the message about the content.
    std::error_code error;
    return std::filesystem::exists(engine::ProgramFolder().parent_path() / "CMakeCache.txt", error);
}

void RequireContent(const engine::EngineSettings& settings) {
    for (const std::filesystem::path& folder : settings.contentFolders) {
        // Stops at the first folder that is missing, before a window has been opened.
        if (std::filesystem::is_directory(folder)) continue;
        const char* remedy = RunsFromTheBuild() ? "start it with ./play, which builds that"
                                                : "reinstall the game, which puts it there";
        throw std::runtime_error(
            fmt::format("the game's content is not in {}; {}", folder.string(), remedy));
    }
}

void Play(const engine::EngineSettings& settings, bool fullScreen, const std::string& scene) {
    RequireContent(settings);
    // Tested after parsing, so --data-dir can supply what the system did not.
    if (settings.system.dataFolder.empty()) {
        throw std::runtime_error("there is no home folder for the save; name one with --data-dir");
    }

    // Locals are destroyed in reverse, so the runtime goes before the host and the window it was
    // run with.
    engine::Window window({"Kestrova", {settings.width, settings.height}, fullScreen});
    kestrova::DesktopHost host;
    engine::Engine runtime(settings);
    auto speaker = engine::Speaker::OpenDefault();
    if (!speaker) engine::Log::Warning("There is no sound device; playing in silence");
    // Without a device an empty pointer is handed over, and the game carries on.
    engine::Audio::Get().SetSpeaker(std::move(speaker));

    kestrova::StartGame(scene);
    engine::RunInWindow(runtime, window);
}

}  // namespace

int main(int argc, char** argv) {
    engine::EngineSettings settings;
    settings.seed = std::random_device()();
    settings.system = {.systemMemoryMb = engine::InstalledMemoryMb(),
                       .graphicsMemoryMb = 0,
                       .dataFolder = engine::UserDataFolder("kestrova")};
    bool fullScreen = false;
    std::string scene(kestrova::kFirstScene);

    CLI::App commandLine("Kestrova, a hunting game", "kestrova");
    commandLine.set_version_flag("--version", "Kestrova " KESTROVA_VERSION);
    commandLine.add_flag("--fullscreen", fullScreen, "Start in full screen; F11 switches");
    kestrova::AddRunOptions(commandLine, settings);
    // The option needs --dev by name, so AddRunOptions must have added that one first.
    commandLine.add_option("--scene", scene, "Open a development scene")
        ->needs("--dev")
        ->option_text("NAME");

    try {
        // The macro returns from main by itself on a parse error and also for --help and
        // --version, so Play is reached only with a complete set of options.
        CLI11_PARSE(commandLine, argc, argv);
        Play(settings, fullScreen, scene);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrova: %s\n", error.what());
        return 1;
    }
}
