#pragma once

namespace kestrova {

/// What the menu camera shows behind a screen.
enum class Backdrop {
    /// The landscape, sharp, from a camera that sweeps and follows drags.
    Sweeping,
    /// The landscape, blurred and still.
    Blurred,
    /// The gear store's set.
    Store,
};

/// Both do nothing in a scene without a menu camera.
void ShowBackdrop(Backdrop backdrop);
void StopBlurringBackdrop();

}  // namespace kestrova
