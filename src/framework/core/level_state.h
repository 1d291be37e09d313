#pragma once

namespace kestrova {

/// A mission's outcome.
enum class LevelState { Won, Lost, Playing, Quit };

}  // namespace kestrova
