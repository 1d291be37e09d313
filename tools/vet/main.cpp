/*
 * Inspects the content on four tiers, each in a child process, and stops at the first that fails.
 * The child prints its breaches and the parent sees only its exit status, from which main makes
 * its own: 0 if all pass, 1 if not.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "vet/inspection.h"

namespace {

using kestrova::PerformanceLevel;

/// A process runs one game, on one tier.
bool PassesInChild(PerformanceLevel tier, const std::vector<std::filesystem::path>& overlays) {
    const pid_t child = fork();
    if (child == 0) {
        const vet::Report report = vet::Inspect(tier, overlays);
        for (const std::string& line : report)
            fmt::print("{} tier: {}\n", engine::EnumName(tier), line);
        // _exit does not flush the stdio buffers, so lines still waiting there would be lost.
        std::fflush(stdout);
        _exit(report.empty() ? 0 : 1);
    }
    // If fork fails, the -1 stays and counts as a failure. So does a child killed by a signal, as
    // its status is not 0 either.
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> overlays;
    CLI::App commandLine("Checks Kestrova's content against what its code expects", "kestrova-vet");
    commandLine.add_option("--content", overlays, "Looked in before the shipped content")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(commandLine, argc, argv);

    // A fault on the top tier would only be repeated by the others.
    using enum PerformanceLevel;
    for (const PerformanceLevel tier : {Hight, Medium, Low, Lowest}) {
        if (!PassesInChild(tier, overlays)) return 1;
    }
    std::puts("The content is sound on all four tiers.");
    return 0;
}
