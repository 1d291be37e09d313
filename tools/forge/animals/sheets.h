#pragma once

#include <string>
#include <vector>

#include "forge/core/plan.h"

namespace forge::animals {

/// Contact sheets of the species called `names`: each from all sides and with its clips, and all
/// side by side.
void AddSheets(Plan& plan, const std::vector<std::string>& names);

}  // namespace forge::animals
