#pragma once

#include <optional>

#include "engine/core/data_node.h"
#include "forge/core/mesh.h"

namespace forge::gear {

/// The mesh of a recipe's `plate`, `bar`, `box`, `sheet`, `lathe`, `tube`, `carved` or `hull`, in
/// millimetres and before it is placed. Nothing if the shape is none of these.
std::optional<Mesh> BuildPrimitive(const engine::DataNode& shape);

}  // namespace forge::gear
