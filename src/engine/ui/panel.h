#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

/// Lifts, fades or clips its object and everything below it, for drawing and for touches alike.
///
/// A panel may be added or changed at any time, live or not, and counts from the next frame drawn.
class Panel final : public Component {
public:
    static void Describe(Description<Panel>& type);

    /// The rectangle that it clips to, in its own space: the frame of its object.
    Rect ClipRect() const;

    /// Always true for a panel that does not clip.
    bool IsVisible(const Vec3& worldPoint) const;

    /// Whether any part of the widget lies inside the clip.
    bool IsVisible(const Widget& widget) const;

    /// Greater is in front. A panel is never behind one that it lies in.
    int depth = 0;
    float alpha = 1;
    bool clips = false;

    /// Over how many units the content fades out towards each edge of the clip.
    Edges softness;
};

}  // namespace engine::ui
