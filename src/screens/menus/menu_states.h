#pragma once

#include "framework/ui/panel_state.h"
#include "screens/menus/menu_keys.h"

namespace kestrova {

/// A screen of the menu scene, which passes messages and resets on to its panel.
template <class Base>
class MenuState : public Base {
public:
    using Base::Base;

    void SendMyMessage(const Arguments& objects) override {
        if (UIObject* panel = this->Panel()) panel->SendMessage(objects);
    }

    void Reset(bool isEnable) override {
        if (UIObject* panel = this->Panel()) panel->Reset(isEnable);
    }
};

using AnimatedMenuState = MenuState<AnimatedPanelState>;
using PlainMenuState = MenuState<PlainPanelState>;

/// The week's sale: the store's panel under a key of its own, left without an animation.
class UISpecialStoreState final : public PlainMenuState {
public:
    UISpecialStoreState() : PlainMenuState(menu::kStore) {}

    std::string Key() const override { return menu::kSale; }

private:
    void Resume(UIState* state, const Arguments& objects) override;
};

/// The range. Its panel is warned first, and comes in once the camera has flown there.
class UIShootState final : public PanelState<UICoroutineState> {
public:
    UIShootState() : PanelState(menu::kRange) {}

private:
    Routine Enter(UIState* state, Arguments objects) override;
    Routine Exit(UIState* state, Arguments objects) override;
    Routine Resume(UIState* state, Arguments objects) override;
    Routine Suspend(UIState* state, Arguments objects) override;

    Routine TellNextFrame(PanelStep step, UIState* state, Arguments objects);
};

}  // namespace kestrova
