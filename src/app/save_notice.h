#pragma once

#include "framework/core/vocabulary.h"

namespace kestrova {

/// Tells the player on the screen when the game cannot save, once for each spell of failures. The
/// log says it as well, but a game started from the desktop has nobody reading that.
///
/// A failure met while no screen is up, as during a load, is told on the next screen, unless saving
/// works again first.
class SaveNotice final : public Component {
public:
    /// Adds one to the scene, for the rest of the run.
    static void Install();

    void OnWake() override;
    void OnFrame() override;

private:
    bool isOwed_ = false;
};

}  // namespace kestrova
