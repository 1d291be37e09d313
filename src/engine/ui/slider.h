#pragma once

#include "engine/scene/method_call.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

/// Shows a value from 0 to 1 as the fill of a sprite, in that sprite's direction. It is a progress
/// bar until its object is given a `HitArea`; a finger can then set it.
class Slider final : public Arranger, public TouchListener {
public:
    static void Describe(Description<Slider>& type);

    void Arrange() override;
    void OnPress(bool pressed) override;
    void OnDrag(const Vec2& /*delta*/) override { FollowFinger(); }
    bool TakesTouches() const override { return IsEnabled(); }

    float value = 1;

    /// Null for the sprite on this object.
    Ref<Sprite> bar;

    /// Kept at the end of the fill; may be null.
    Ref<SceneObject> thumb;

    /// Called with the value when a finger has changed it.
    MethodCall onChange;

private:
    Sprite* Bar() const { return bar ? bar.Get() : Object().GetComponent<Sprite>(); }
    void FollowFinger();
};

}  // namespace engine::ui
