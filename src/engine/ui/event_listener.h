#pragma once

#include "engine/core/event.h"
#include "engine/scene/method_call.h"
#include "engine/ui/hit_area.h"

namespace engine::ui {

/// Turns the touches on its object into calls bound by the template, and into events for code.
///
/// It follows one finger at a time, and each press has exactly one release: when the finger lifts,
/// even if the listener was disabled meanwhile, or at once when the object is hidden. While it is
/// disabled, its object swallows new touches and nothing on it hears of them.
class EventListener : public Component, public TouchListener {
public:
    static void Describe(Description<EventListener>& type);

    bool IsHeld() const { return finger_.has_value(); }

    void OnWake() override { Object().GetOrAddComponent<HitArea>(); }
    void OnPress(bool down) override;
    void OnClick() override;
    void OnPressLost() override { OnPress(false); }
    bool TakesTouches() const override { return IsEnabled(); }

    MethodCall onPress;
    MethodCall onRelease;
    MethodCall onClick;

    Event<bool> pressed;
    Event<> clicked;

private:
    std::optional<int> finger_;
};

}  // namespace engine::ui
