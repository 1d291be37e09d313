#pragma once

#include <optional>
#include <string_view>

#include "framework/core/arguments.h"

namespace kestrova {

/// The weapon store's arguments that open it at a gear table: its class, with every special weapon
/// in the last one, and its place in that class's list (the first when it is not listed). None for
/// an unknown table.
std::optional<Arguments> StorePlaceOf(std::string_view tableName);

}  // namespace kestrova
