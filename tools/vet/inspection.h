#pragma once

#include <filesystem>
#include <vector>

#include "framework/core/performance_manager.h"
#include "vet/report.h"

namespace vet {

/// Starts the game on one tier and checks its content, with `overlays` looked in first. Whatever
/// the game logs as an error is a breach too. A process can do this once.
Report Inspect(kestrova::PerformanceLevel tier, const std::vector<std::filesystem::path>& overlays);

}  // namespace vet
