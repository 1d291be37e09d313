/*
 * Compile-time colour constants; `hightColor` follows `hover`, so changing that one changes both.
 */
#pragma once

#include "framework/core/vocabulary.h"

namespace kestrova::MyColor {

inline constexpr Color hover = Color::FromHex(0xC8C8C8);
inline constexpr Color black{0, 0, 0, 0.5f};
inline constexpr Color normalColor{0.5f, 0.5f, 0.5f, 0.5f};
inline constexpr Color hightColor = hover;

}  // namespace kestrova::MyColor
