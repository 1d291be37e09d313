#pragma once

#include <string_view>

#include "framework/ui/ui_object.h"

namespace kestrova {

/// What every menu panel does around its own work: it shows, sets the top bar up and hears clicks
/// from the moment that it enters or resumes until it exits or is suspended.
class ScreenPanel : public UIObject {
public:
    void Enter(UIState* state, const Arguments& objects) override;
    void Resume(UIState* state, const Arguments& objects) override { Enter(state, objects); }
    void Exit(UIState* state, const Arguments& objects) override;
    void Suspend(UIState* state, const Arguments& objects) override { Exit(state, objects); }
    void OnDoAction(UIEventType eventType, UIEvent* uiEvent,
                    const std::string& eventValue) override;

protected:
    /// Once the panel shows. `previous` is null for a scene's first screen.
    virtual void Open(UIState* previous, const Arguments& objects) = 0;

    /// Once it is hidden.
    virtual void Close() {}

    /// Every click in the scene, by the name of the clicked object.
    virtual void Click(std::string_view /*name*/) {}
};

/// A panel that slides in and out, together with the top bar and the black between screens. It
/// belongs to an `AnimatedPanelState`, and moves at real speed also over a paused hunt.
class AnimatedPanel : public ScreenPanel {
public:
    enum class Move { Enter, Resume, Exit, Suspend };

    static void Describe(Description<AnimatedPanel>& type);

    void Enter(UIState* state, const Arguments& objects) override;
    void Resume(UIState* state, const Arguments& objects) override;
    void PreExit(UIState* state, const Arguments& objects) override;
    void PreSuspend(UIState* state, const Arguments& objects) override;

    /// Groups of the styles `bottom_group` and `center_group`. Either may be null.
    Ref<SceneObject> BottomContainer;
    Ref<SceneObject> CenterContainer;

protected:
    /// Entering and resuming play theirs after `Open`.
    virtual void PlayAnim(Move move);
};

/// Brings the picture back from the black between screens, or takes it there.
void FadeScreen(bool isIn);

}  // namespace kestrova
