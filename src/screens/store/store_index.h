#pragma once

#include "screens/screen_panel.h"

namespace kestrova {

/// The classes of gear that the store sells, each a button that opens the store on its list.
class UIStoreIndexMenuObject final : public AnimatedPanel {
public:
    static void Describe(Description<UIStoreIndexMenuObject>& type) {
        type.Inherit<AnimatedPanel>();
    }

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void Click(std::string_view name) override;
};

}  // namespace kestrova
