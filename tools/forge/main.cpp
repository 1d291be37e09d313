/*
 * Runs the forge from the command line: it sets default folders relative to the program's own
 * place, lets options replace them, runs all strands and reports the counts. The exit code is 1 as
 * soon as one job has failed, so a calling build can stop.
 */
#include <thread>

#include <CLI/CLI.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "forge/core/forge.h"
#include "forge/strands.h"

int main(int argc, char** argv) {
    const std::filesystem::path buildFolder = engine::ProgramFolder().parent_path();
    // The canonical form resolves links but accepts a path that does not exist yet.
    forge::Options options{
        .recipeFolder = std::filesystem::weakly_canonical(buildFolder / "recipes"),
        .outputFolder = buildFolder / "share/kestrova/forged",
        .threadCount = static_cast<int>(std::thread::hardware_concurrency()),
        .contentFolder = buildFolder / "share/kestrova/data"};

    CLI::App app("Makes Kestrova's models, pictures and sounds from their recipes.");
    app.add_option("--only", options.only, "Only jobs whose names start so; * is any text");
    app.add_option("--jobs", options.threadCount, "Threads to use")->check(CLI::PositiveNumber);
    app.add_option("--sheets", options.sheetFolder, "Also draw contact sheets into this folder");
    app.add_option("--recipes", options.recipeFolder, "Where the recipes are");
    app.add_option("--output", options.outputFolder, "Where the content goes");
    // Returns from main by itself after a help request or a wrong option.
    CLI11_PARSE(app, argc, argv);

    const forge::Outcome outcome = forge::Forge(forge::AllStrands(), options);
    engine::Log::Info("{} made, {} up to date, {} failed", outcome.made, outcome.upToDate,
                      outcome.faults);
    return outcome.faults == 0 ? 0 : 1;
}
