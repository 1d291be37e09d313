/*
 * Binds the shared options to the engine settings by callbacks that run during parsing. They hold
 * the settings by reference, so those must outlive the parse.
 */
#include "app/run_options.h"

#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace kestrova {
namespace {

void SetSize(engine::EngineSettings& settings, const std::string& text) {
    const auto sides = engine::Split(text, 'x');
    // Anything but two whole numbers becomes 0 and is refused with the rest: "1280x720" gives 1280
    // and 720, while "1280", "0x720" and "9000x720" all fail, the last for exceeding 8192.
    const auto side = [&sides](std::size_t index) {
        const int pixels =
            sides.size() == 2 ? engine::ParseNumber<int>(sides[index]).value_or(0) : 0;
        if (pixels > 0 && pixels <= kLongestSide) return pixels;
        throw CLI::ValidationError("--size", "write it like 1280x720");
    };
    settings.width = side(0);
    settings.height = side(1);
}

}  // namespace

void AddRunOptions(CLI::App& commandLine, engine::EngineSettings& settings) {
    const auto setSize = [&settings](const std::string& text) { SetSize(settings, text); };
    const auto setMemory = [&settings](int megabytes) {
        settings.system.systemMemoryMb = megabytes;
        // The number given stands for both kinds of memory together, so the graphics share is
        // cleared to keep the sum right.
        settings.system.graphicsMemoryMb = 0;
    };
    const auto setFolder = [&settings](const std::string& folder) {
        // Resolved at once against the current folder, so a later change of folder does not move
        // the save.
        settings.system.dataFolder = std::filesystem::absolute(folder);
    };

    commandLine
        .add_option_function<std::string>("--size", setSize, "Size of the picture (1280x720)")
        ->option_text("WxH");
    commandLine.add_option_function<std::string>("--data-dir", setFolder, "Where the save is kept")
        ->option_text("DIR");
    // The range check turns away zero and negative amounts before setMemory sees them.
    commandLine
        .add_option_function<int>("--memory", setMemory,
                                  "System plus graphics memory to assume, which sets the detail")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->option_text("MB");
    commandLine.add_flag("--dev", settings.system.isDevelopmentBuild, "Run as a development build");
    commandLine.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return fmt::format("{}: {}; see --help\n", app->get_name(), error.what());
    });
}

}  // namespace kestrova
