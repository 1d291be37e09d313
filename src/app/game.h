#pragma once

#include <string>

namespace kestrova {

inline constexpr const char* kFirstScene = "Start";

/// Makes the game's components known to the running engine and connects its tiers.
void SetUpGame();

/// Sets the game up and opens `scene` for the next frame. The launcher and the driver both begin
/// here, once.
void StartGame(std::string scene);

}  // namespace kestrova
