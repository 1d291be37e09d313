/*
 * Passes clicks from a scene's objects to the hub's listeners, and runs callbacks after a delay. A
 * click raised while no hub exists is dropped.
 */
#include "framework/ui/ui_event_handler.h"

namespace kestrova {

void UIEvent::Describe(Description<UIEvent>& type) {
    type.Field("eventType", &UIEvent::eventType).Field("eventValue", &UIEvent::eventValue);
    type.Method("DoAction", &UIEvent::DoAction);
}

void UIEvent::DoAction() {
    if (const auto* hub = UIEventHandler::Instance()) hub->DoAction(eventType, this, eventValue);
}

void UIEventHandler::DelayHandle(std::function<void()> fuc, float time) {
    StartRoutine(DelayHandleC(std::move(fuc), time));
}

// Owns its fuc, because the caller's may be gone when the wait ends.
Routine UIEventHandler::DelayHandleC(std::function<void()> fuc, float time) {
    co_await engine::Seconds(time);
    fuc();
}

}  // namespace kestrova
