#pragma once

#include "engine/core/geometry.h"

namespace engine::ui {

/// The nine places of a rectangle, in reading order.
enum class Side { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// (0, 0) at the bottom left, (1, 1) at the top right.
inline Vec2 Fraction(Side side) {
    const int column = static_cast<int>(side) % 3;
    const int row = static_cast<int>(side) / 3;
    return Vec2(column, 2 - row) / 2.0f;
}

inline Vec2 PointOn(const Rect& rect, Side side) {
    return rect.Min() + rect.Size() * Fraction(side);
}

/// The rectangle of `size` that has its `side` at `point`.
inline Rect RectAt(const Vec2& point, Side side, const Vec2& size) {
    const Vec2 min = point - size * Fraction(side);
    return Rect::FromCorners(min, min + size);
}

}  // namespace engine::ui
