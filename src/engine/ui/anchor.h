#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/rects.h"
#include "engine/ui/side.h"

namespace engine::ui {

/// Keeps its object at a side of a frame (see `FrameOf`).
///
/// On an axis where `side` names an edge, that same edge of the object's widget is put there, so it
/// lies inside whatever its pivot. Otherwise the object's origin is.
class Anchor final : public Arranger {
public:
    static void Describe(Description<Anchor>& type);

    /// Moves the object now, live or not.
    void Apply();

    /// Takes the container and the offsets that put this object on the middle of the other, which
    /// may lie anywhere and need not be live.
    void PlaceLike(Anchor& other);

    void OnEnable() override { Apply(); }
    void Arrange() override;

    /// Null for the parent.
    Ref<SceneObject> container;
    Side side = Side::Center;

    /// In fractions of the frame and in units; the two add up.
    Vec2 relativeOffset{0};
    Vec2 offset{0};

    /// Disables itself after one frame, and runs once more each time that it is enabled.
    bool runsOnce = false;
};

/// Sizes the widget on its object after a frame (see `FrameOf`).
///
/// It also centres the widget there, unless the object has an `Anchor` or is a cell of a `Table` or
/// a `Grid`, which places it. With one of its own children as the container it only takes that
/// child's size, as a backing does that hugs its label.
class Stretch final : public Arranger {
public:
    enum class Axes { Both, Horizontal, Vertical };

    static void Describe(Description<Stretch>& type);

    void OnEnable() override { Arrange(); }
    void Arrange() override;

    /// Null for the parent.
    Ref<SceneObject> container;
    Axes axes = Axes::Both;

    /// Taken off the frame first; of the rest, the widget gets the fraction `relativeSize`.
    Edges margin;
    Vec2 relativeSize{1};
};

}  // namespace engine::ui
