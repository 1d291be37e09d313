/*
 * Derives the look afresh on each call from the inherited enabled and held states and stores
 * nothing, so no event has to restore the normal look.
 */
#include "engine/ui/button.h"

#include "engine/ui/scroll_view.h"

namespace engine::ui {

void ButtonLook::Describe(Description<ButtonLook>& type) {
    type.Field("sprite", &ButtonLook::sprite).Field("tint", &ButtonLook::tint);
    type.Field("contentColor", &ButtonLook::contentColor).Field("drop", &ButtonLook::drop);
}

void Button::Describe(Description<Button>& type) {
    type.Inherit<EventListener>();
    type.Field("pressedLook", &Button::pressedLook).Field("disabledLook", &Button::disabledLook);
}

const ButtonLook* Button::CurrentLook() const {
    // Tested before the hold, because a finger may still be down when the button is disabled.
    if (!IsEnabled()) return &disabledLook;
    if (!IsHeld()) return nullptr;

    // The finger has turned to scrolling, and no click will come of it.
    const auto* view = Object().GetComponentInParents<ScrollView>();
    return view && view->IsDragged() ? nullptr : &pressedLook;
}

}  // namespace engine::ui
