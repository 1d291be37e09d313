#pragma once

#include <optional>
#include <string>

#include "engine/ui/event_listener.h"

namespace engine::ui {

/// How a button differs from its normal look. It is applied while drawing, so the widgets' own
/// fields always describe the normal look and code may change them at any time.
struct ButtonLook {
    static void Describe(Description<ButtonLook>& type);

    /// Stands in for the sprite on the button's object, unless empty.
    std::string sprite;

    /// Multiplies the button and all its content.
    Color tint;

    /// Replaces the colour of the widgets below the button, but not their transparency.
    std::optional<Color> contentColor;

    /// How many units the content sinks.
    float drop = 0;
};

/// An `EventListener` that shows when it is held and when it is disabled (`SetEnabled(false)`).
class Button : public EventListener {
public:
    static void Describe(Description<Button>& type);

    /// Null for the normal look.
    const ButtonLook* CurrentLook() const;

    ButtonLook pressedLook{.tint = Color::FromHex(0xCCCCCC)};
    ButtonLook disabledLook{.tint = Color::FromHex(0x808080)};
};

}  // namespace engine::ui
