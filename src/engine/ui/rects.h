#pragma once

#include <array>

#include "engine/core/description.h"

namespace engine::ui {

/// A distance from each edge of a rectangle. In YAML: one number for all four,
/// `[horizontal, vertical]`, or `[left, top, right, bottom]`.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }

    friend Edges operator*(const Edges& edges, float factor) {
        return {edges.left * factor, edges.top * factor, edges.right * factor,
                edges.bottom * factor};
    }
    friend bool operator==(const Edges&, const Edges&) = default;
};

/// Negative edges make the rectangle larger.
Rect Inset(const Rect& rect, const Edges& edges);
Rect Union(const Rect& first, const Rect& second);

/// Has no area when the two lie apart.
Rect Intersection(const Rect& first, const Rect& second);
bool HasArea(const Rect& rect);

/// Bottom left, top left, top right, bottom right.
std::array<Vec2, 4> CornersOf(const Rect& rect);

/// The smallest upright rectangle that holds `rect` after `matrix` has moved it.
Rect Transformed(const Rect& rect, const Mat4& matrix);

}  // namespace engine::ui

template <>
struct engine::Codec<engine::ui::Edges> {
    static void Read(ui::Edges& value, const DataNode& node, const Linker*);
};
