#pragma once

#include <vector>

#include "engine/core/data_node.h"
#include "forge/core/math.h"

namespace forge::gear {

/// A closed polygon, in millimetres.
using Outline = std::vector<Vec2>;

/// Reads a circle `[a, b, radius]`, a rectangle `[a0, b0, a1, b1]` with an optional corner radius,
/// or a list of corners `[a, b]`, each with an optional radius. Curves stray from their true shape
/// by about `tolerance` at most.
Outline ReadOutline(const engine::DataNode& node, float tolerance);

/// Negative inside.
float SignedDistance(const Outline& outline, Vec2 point);

}  // namespace forge::gear
