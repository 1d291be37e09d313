#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "forge/core/plan.h"

namespace forge {

struct Options {
    std::filesystem::path recipeFolder;
    std::filesystem::path outputFolder;
    std::filesystem::path sheetFolder;  ///< Empty for no sheets.
    /// Beginnings of full job names, with `*` for any text. Empty for all jobs.
    std::vector<std::string> only;
    int threadCount = 1;
    std::filesystem::path contentFolder;  ///< The hand-written content, for the studio.
};

struct Outcome {
    int made = 0;
    int upToDate = 0;
    int faults = 0;  ///< Each has been logged.
};

/// Brings the output folder up to date. A job that fails does not stop the others.
Outcome Forge(const std::vector<Strand>& strands, const Options& options);

}  // namespace forge
