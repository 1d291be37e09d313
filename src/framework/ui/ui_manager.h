#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/dialog.h"
#include "framework/ui/ui_state.h"

namespace kestrova {

class ToastDialog;

/// A scene's screens, open dialogs and toast. Each scene's subclass adds its screens in `Init`.
///
/// Going forward exits the current state and enters the next; going back suspends it and resumes
/// the other. A switch to the current state or a missing one, or during a transition, is dropped.
class UIManager : public SingletonVelmor<UIManager> {
public:
    /// Any may be empty. The first two belong to the state that is left.
    struct SwitchCallbacks {
        UIState::Callback onPreStart, onPreFinish, onStart, onFinish;
    };

    void OnWake() override;
    void OnDestroy() override;

    /// Turns the back key into `Back`, except during a tutorial step.
    void OnFrame() override;

    /// Null for an unknown key.
    UIState* GetState(std::string_view key) const;

    /// Null, and the name empty, until the first switch.
    UIState* CurrentState() const { return currentState; }
    const std::string& CurrentStateName() const { return currStateName; }
    bool IsInTransition() const { return currentState && currentState->IsStepping(); }

    /// With `isParallel` the current state is not exited.
    void GoNext(std::string_view key, const Arguments& objects = {});
    void GoNext(std::string_view key, bool isParallel, const Arguments& objects);
    void GoNext(UIState* uiNextState, const Arguments& objects = {});
    void GoNext(UIState* uiNextState, bool isParallel, const Arguments& objects,
                SwitchCallbacks callbacks = {});
    void BackState(UIState* uiNextState, bool isParallel, const Arguments& objects);

    /// Closes the top dialog if it allows that; with none open, goes back one screen.
    virtual void Back(const Arguments& objects = {});

    /// Does nothing when that dialog is open already.
    virtual void OpenDialog(std::string_view dialogName, Dialog::Answer yes = {},
                            Dialog::Answer no = {}, const Arguments& objects = {});

    /// What a dialog calls once it has closed.
    virtual void CloseDialog(Dialog& dialog);
    bool IsHaveDialog() const { return TopDialog() != nullptr; }

    /// The one opened last, or null.
    Dialog* TopDialog() const;

    /// `time` is in game seconds.
    void Toast(std::string_view contents, float time);

protected:
    virtual void Init() = 0;
    void AddState(std::unique_ptr<UIState> state);

private:
    bool CanSwitchTo(const UIState* next) const;

    /// Returns the state that was current.
    UIState* MakeCurrent(UIState& next);

    engine::TextMap<std::unique_ptr<UIState>> uiStateDict;
    Ref<UIState> currentState;
    std::string currStateName;
    std::vector<Ref<Dialog>> DialogList;
    Ref<ToastDialog> ToastDialogObject;
};

/// Fills the manager's slot in a scene that has dialogs but no screens.
class UIDialogManager final : public UIManager {
    void Init() override {}
    void OnFrame() override {}
};

}  // namespace kestrova
