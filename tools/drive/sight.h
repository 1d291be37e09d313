#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

/// What a player would see on the screen, worked out without drawing it.
///
/// A `name` is an active object's name or the end of its path. Of several, the frontmost counts.
namespace drive {

/// In pixels from the bottom left. Throws a `Failure` when no such object is on the screen.
engine::Vec2 CenterOf(std::string_view name);

bool IsVisible(std::string_view name);

/// The text of every label that shows, without its markup.
std::vector<std::string> VisibleTexts();

/// The centre of each control that a tap there would reach.
std::vector<engine::Vec2> LiveControls();

/// A line for each active object, indented by depth, with its rectangle from the top left.
std::vector<std::string> DescribeTree();

}  // namespace drive
