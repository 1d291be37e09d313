#pragma once

#include "engine/platform/engine.h"
#include "engine/platform/window.h"

namespace engine {

/// Runs frames, at most 60 a second, until the window is closed or the game asks to quit.
///
/// The window's touches, mouse and keys go to `Input`. While it lacks focus the game is paused and
/// the process sleeps.
void RunInWindow(Engine& engine, Window& window);

}  // namespace engine
