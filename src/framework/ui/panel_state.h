#pragma once

#include <string>
#include <utility>

#include "framework/ui/ui_object.h"
#include "framework/ui/ui_object_manager.h"
#include "framework/ui/ui_state.h"

namespace kestrova {

/// A state that drives the panel whose object is named like its key.
template <class Base>
class PanelState : public Base {
public:
    explicit PanelState(std::string key) : rootObjectName(std::move(key)) {}

    std::string Key() const override { return rootObjectName; }

    const std::string rootObjectName;

protected:
    using PanelStep = void (UIObject::*)(UIState*, const Arguments&);

    /// Null when neither the scene nor the resources have it.
    UIObject* Panel() const {
        UIOjectManager* registry = UIOjectManager::Instance();
        return registry ? registry->FindComponent<UIObject>(rootObjectName) : nullptr;
    }

    void Tell(PanelStep step, UIState* state, const Arguments& objects) const {
        if (UIObject* panel = Panel()) (panel->*step)(state, objects);
    }
};

/// Shows its panel on entering and resuming, and hides it on exiting and suspending.
class PlainPanelState : public PanelState<UINormalState> {
public:
    using PanelState::PanelState;

protected:
    void Enter(UIState* state, const Arguments& objects) override;
    void Exit(UIState* state, const Arguments& objects) override;
    void Resume(UIState* state, const Arguments& objects) override;
    void Suspend(UIState* state, const Arguments& objects) override;
};

/// Brings its panel in and waits a frame; warns it before it leaves and waits for its animation.
class AnimatedPanelState : public PanelState<UICoroutineState> {
public:
    using PanelState::PanelState;

protected:
    Routine Enter(UIState* state, Arguments objects) override;
    Routine Exit(UIState* state, Arguments objects) override;
    Routine Resume(UIState* state, Arguments objects) override;
    Routine Suspend(UIState* state, Arguments objects) override;

    /// In game time. A screen that also opens over a paused hunt scales it.
    virtual float LeaveSeconds() const { return animTime; }

private:
    Routine Arrive(PanelStep step, UIState* state, Arguments objects);
    Routine Leave(PanelStep warning, PanelStep step, UIState* state, Arguments objects);
};

}  // namespace kestrova
