#pragma once

#include <bitset>
#include <optional>

#include "framework/core/vocabulary.h"

namespace kestrova {

/// Lends the mouse further fingers: each key touches one of the hunting screen's own buttons, and
/// the wheel drags the zoom slider. The game sees only touches, so a key does nothing while its
/// button is hidden, disabled or covered.
class KeyMap final : public Component {
public:
    /// Adds one to the scene, for the rest of the run.
    static void Install();

    void OnFrame() override;

private:
    static constexpr std::size_t kMostControls = 16;

    void UpdateControl(std::size_t index);
    void UpdateZoom();

    /// The controls that have a finger on them, by their place in the map.
    std::bitset<kMostControls> held_;

    /// Where the finger on the zoom slider is, and the wheel's notches that it has yet to follow.
    std::optional<Vec2> zoomFinger_;
    float notches_ = 0;
};

}  // namespace kestrova
