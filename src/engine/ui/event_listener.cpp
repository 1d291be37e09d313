/*
 * Passes presses and clicks first to the bound call and then to the event for code, while finger_
 * remembers who holds the object.
 */
#include "engine/ui/event_listener.h"

#include "engine/ui/touch_router.h"

namespace engine::ui {

void EventListener::Describe(Description<EventListener>& type) {
    type.Field("onPress", &EventListener::onPress).Field("onRelease", &EventListener::onRelease);
    type.Field("onClick", &EventListener::onClick);
}

void EventListener::OnPress(bool down) {
    const int finger = TouchRouter::Get().Current().id;
    // An empty finger_ equals no finger, so a second release does nothing.
    if (down ? IsHeld() : finger_ != finger) return;

    finger_ = down ? std::optional(finger) : std::nullopt;
    (down ? onPress : onRelease)();
    pressed.Raise(down);
}

void EventListener::OnClick() {
    onClick();
    clicked.Raise();
}

}  // namespace engine::ui
