#pragma once

#include <string>

/// Where the game's screens stand, as the probes and the campaign read it.
namespace drive {

/// The current screen's key; empty where there is no screen manager.
std::string CurrentScreenKey();

/// The top dialog's name, or "none".
std::string TopDialogName();

bool IsSwitchingScreens();

/// The class name of the tutorial step started last, while the tutorial runs; "none" otherwise.
std::string RunningLesson();

}  // namespace drive
