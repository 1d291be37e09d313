#pragma once

#include "framework/core/vocabulary.h"

namespace kestrova {

/// Otherwise the screen may sleep after a minute without a touch.
void KeepScreenAwake(bool awake);

}  // namespace kestrova

/// The screen against the size that the game is laid out for.
namespace kestrova::MyGlobalDefine {

inline constexpr float STANDARD_SCREEN_WIDTH = 800;
inline constexpr float STANDARD_SCREEN_HEIGHT = 480;

/// Real size over standard size, and the other way round, each within 0.6..1.8. Both are fixed for
/// the run when either is first asked for.
Vec2 GetScreenScale();
Vec2 GetScreenScaleRec();

/// Dots per inch, within 100..10000, with a guess where the platform has none.
float GetScreenDPI();

}  // namespace kestrova::MyGlobalDefine
