/*
 * Turns the command line into options, builds a driver from them and runs one script to its end.
 * Parsing comes first, because the driver's simulation takes the options when it is built. A
 * failing line climbs out as an exception to `main`, which prints it to stderr and returns 1, so a
 * caller can tell from the exit code.
 */
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/run_options.h"
#include "drive/driver.h"

namespace {

constexpr const char* kDefaultClock = "2026-03-02T10:00:00Z";

void AddOptions(CLI::App& commandLine, drive::Options& options) {
    // The callbacks below keep this reference, so `options` must outlive the parse.
    engine::EngineSettings& settings = options.engine;
    const auto setClock = [&settings](const std::string& text) {
        settings.simulatedStart = engine::ParseUtc(text);
        if (settings.simulatedStart) return;
        throw CLI::ValidationError("--clock", fmt::format("write it like {}", kDefaultClock));
    };
    const auto addContent = [&settings](const std::string& folder) {
        // Goes in at the front, ahead of any folders that the settings list already.
        settings.contentFolders.insert(settings.contentFolders.begin(), folder);
    };
    // Set by hand, since the callback runs only when `--clock` is given, and `option_text` changes
    // nothing but the help.
    setClock(kDefaultClock);

    kestrova::AddRunOptions(commandLine, settings);
    commandLine.add_option_function<std::string>("--clock", setClock, "The time at launch")
        ->option_text(kDefaultClock);
    commandLine.add_option("--seed", settings.seed, "Decides everything random")->option_text("N");
    commandLine
        .add_option_function<std::string>("--content", addContent,
                                          "Looked in before the shipped content")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    commandLine.add_flag("--no-host", options.noHost, "Run without a host");
    commandLine.add_flag("--draw", options.drawEveryFrame, "Draw every frame, not only for shots");
    commandLine
        .add_option(
            "--save-trace", options.saveTrace,
            "Add the saved values to FILE at the launch and after each frame that changes them")
        ->option_text("FILE");
}

void Play(const drive::Options& options, const std::string& script) {
    drive::Driver driver(options);
    // "(input)" takes the place of a file name in failures, as in "(input):3:".
    if (script.empty()) return driver.interpreter.Run(std::cin, "(input)");
    driver.interpreter.RunFile(script);
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    std::string script;
    CLI::App commandLine("Plays Kestrova from a script, without a window", "kestrova-drive");
    commandLine.add_option("SCRIPT", script, "Without one, standard input is read");
    AddOptions(commandLine, options);

    try {
        // The macro catches parse errors itself and returns CLI11's exit code, which is 0 for
        // `--help`. The handler below gets what `Play` throws.
        CLI11_PARSE(commandLine, argc, argv);
        Play(options, script);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
