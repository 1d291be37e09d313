#pragma once

#include "screens/screen_panel.h"

namespace kestrova {

/// The empty screen that is current while the kill camera runs.
class GameLastShowObject final : public ScreenPanel {
    void Open(UIState* /*previous*/, const Arguments& /*objects*/) override {}
};

}  // namespace kestrova
