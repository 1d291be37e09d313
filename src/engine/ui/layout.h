#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"

namespace engine::ui {

/// A component that places or sizes things. While it runs it is called once a frame, after all late
/// steps and after the arrangers above it, so a change to its fields needs no further call.
class Arranger : public Component {
public:
    virtual void Arrange() = 0;
};

/// The rectangle, in its own space, that an object offers to what is anchored or stretched in it.
///
/// That is its widget's. An object without a widget passes on its parent's frame unchanged, so that
/// moving it moves all that it holds; the root's frame is the screen. None outside a root.
std::optional<Rect> FrameOf(const SceneObject& object);

/// The frame of `container`, or without one that of the parent, in the space that `object` is
/// positioned in.
std::optional<Rect> FrameAround(const SceneObject& object, const SceneObject* container);

/// Runs the arrangers on and below a live object.
void ArrangeTree(const SceneObject& object);

/// Runs those above it first, for code that measures a layout which it has just changed.
void ArrangeNow(const SceneObject& object);

}  // namespace engine::ui
