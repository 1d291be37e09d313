#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rects.h"

namespace engine::ui {

/// Takes touches for its object, however transparent that is, and keeps them from what lies behind.
/// Buttons, listeners and scroll views add one by themselves.
class HitArea final : public Component {
public:
    static void Describe(Description<HitArea>& type);

    Rect LocalRect() const;

    void OnDisable() override;

    /// While set, the area is the frame of its object (see `FrameOf`) and `reach` more all round.
    bool autoResize = true;
    Edges reach;

    /// The area otherwise.
    Vec2 center{0};
    Vec2 size{0};
};

/// For components that want the touches on their object's `HitArea`. They are called whether they
/// are enabled or not. During each call `TouchRouter::Current` tells which finger it is.
class TouchListener {
public:
    /// Comes when a finger goes down here and again when it lifts, wherever it is by then.
    virtual void OnPress(bool /*pressed*/) {}

    /// After the release, if that happened over the area and the finger scrolled nothing.
    virtual void OnClick() {}

    /// `delta` is in pixels.
    virtual void OnDrag(const Vec2& /*delta*/) {}

    /// Comes in place of the release, at the moment when a held area is hidden or disabled.
    virtual void OnPressLost() {}

    /// While one listener says no, none on the object hears of new presses or of clicks.
    virtual bool TakesTouches() const { return true; }

protected:
    ~TouchListener() = default;
};

}  // namespace engine::ui
