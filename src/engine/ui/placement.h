#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/widget.h"

namespace engine::ui {

class Root;
struct ButtonLook;

/// In pixels from the bottom left.
struct Clip {
    Rect rect;
    Edges softness;
};

/// A live object of the interface with all that it inherits from the panels, widgets and buttons
/// above it. Drawing, touches and tools share this one reading of the tree, so they cannot
/// disagree. It is good until the tree changes.
struct Placement {
    SceneObject* object = nullptr;

    /// Null when the object has none. It may be disabled.
    Widget* widget = nullptr;
    int panelDepth = 0;
    int depth = 0;
    float alpha = 1;
    std::optional<Clip> clip;

    /// The look of a button on this very object, or null.
    const ButtonLook* look = nullptr;

    /// What buttons do to it; see `ButtonLook`.
    Color tint;
    std::optional<Color> contentColor;
    float drop = 0;
};

/// The root's object and all live ones below it, from back to front.
std::vector<Placement> PlaceAll(const Root& root);

/// Where an object of the interface is on the screen.
struct Sighting {
    SceneObject* object = nullptr;

    /// Pixels from the bottom left: the box round its widget, else round its hit area, else round
    /// the widgets below it, else its origin.
    Rect rect;

    /// False when it is disabled, faded out, clipped away or off the screen.
    bool isShown = false;
};

/// Every live object under every root, from back to front.
std::vector<Sighting> SurveyScreen();

/// The plain texts of the labels that show, from back to front.
std::vector<std::string> ShownTexts();

}  // namespace engine::ui
