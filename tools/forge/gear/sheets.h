#pragma once

#include "forge/core/plan.h"

namespace forge::gear {

/// Contact sheets of all gear as the store and the hunter see it, with a strip of every clip.
void AddSheets(Plan& plan);

}  // namespace forge::gear
