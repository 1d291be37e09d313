#pragma once

#include <vector>

#include "forge/core/plan.h"

namespace forge {

/// Every folder of tools/forge/ that has a plan.cpp. The build writes the list, with a digest of
/// each one's source; the folder NAME supplies `void forge::NAME::AddJobs(Plan&)`.
std::vector<Strand> AllStrands();

}  // namespace forge
