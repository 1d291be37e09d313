#pragma once

#include <string>

#include "framework/ui/ui_event_handler.h"
#include "framework/ui/ui_state.h"

namespace kestrova {

/// The panel of a screen, on the object that is named like the screen's key.
///
/// Its state calls the hooks with the other state of the switch, which may be null. The two that
/// begin with "Pre" start the animation that an animated state waits for.
class UIObject : public Component {
public:
    virtual void Enter(UIState* state, const Arguments& objects) = 0;
    virtual void Exit(UIState* state, const Arguments& objects) = 0;
    virtual void PreExit(UIState* /*state*/, const Arguments& /*objects*/) {}
    virtual void PreEnter(UIState* /*state*/, const Arguments& /*objects*/) {}
    virtual void Resume(UIState* /*state*/, const Arguments& /*objects*/) {}
    virtual void PreSuspend(UIState* /*state*/, const Arguments& /*objects*/) {}
    virtual void Suspend(UIState* /*state*/, const Arguments& /*objects*/) {}

    /// Every click in the scene while this panel listens; it knows its own by the object's name.
    virtual void OnDoAction(UIEventType /*eventType*/, UIEvent* /*uiEvent*/,
                            const std::string& /*eventValue*/) {}
    virtual void Reset(bool /*isEnable*/) {}
    virtual void SendMessage(const Arguments& /*objects*/) {}
    virtual void SetGuideEvent(bool isEnable) { isGuideEnabel = isEnable; }

    virtual void GoNextState(std::string_view name, const Arguments& objects = {});
    virtual void GoNextState(std::string_view name, bool isParallel, const Arguments& objects);

    /// Acts like the back key, dialogs first.
    virtual void BackState(const Arguments& objects = {});
    virtual UIState* getCurrentState() const;
    std::string getCurrentStateName() const;

    /// Sets the top bar up for the current screen.
    void SetTopMenu(const Arguments& objects = {}) const;

    /// True restores the scene's own ambient light; false gives that of the menus.
    static void SetAmbientColor(bool open);

    /// Set while a tutorial step guides this screen.
    bool isGuideEnabel = false;

protected:
    void ListenToClicks();
    void StopListeningToClicks();
};

}  // namespace kestrova
