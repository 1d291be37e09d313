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

/// The paths of the objects that show where the frontmost `name` does, in the world or the
/// interface, but for those above or below it. Throws a `Failure` when there is no such object.
std::vector<std::string> Overlapping(std::string_view name);

/// Whether all of the frontmost `name` lies on the screen.
bool IsInside(std::string_view name);

/// A line for each active object, indented by depth, with its rectangle from the top left.
std::vector<std::string> DescribeTree();

}  // namespace drive
