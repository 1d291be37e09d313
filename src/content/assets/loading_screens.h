#pragma once

#include "engine/ui/anchor.h"
#include "engine/ui/label.h"
#include "framework/ui/panel_state.h"

/// The three loading screens. Each has a `LoadingView` at or below its object.
namespace kestrova {

/// A tip, and a marker that crosses the screen every two real seconds.
class LoadingView final : public Component {
public:
    static void Describe(Description<LoadingView>& type);

    /// The marker runs as if it had set off at the real time `since`. With `isNext` the next view
    /// shows another tip.
    void Begin(double since, bool isNext);
    void OnFrame() override;

    /// The marker, on an object with an anchor.
    Ref<engine::ui::Widget> LoadTipsTexture;
    Ref<engine::ui::Label> helpTipsLable;

private:
    double startTime = 0;
};

/// In the first scene: loads the menus.
class FirstLoading final : public Component {
public:
    void OnStart() override;

private:
    static Routine HideHostScreen();
};

/// In the transit scene: lets go of the last scene's resources and loads the next.
class EmptyLoading final : public Component {
public:
    void OnStart() override;

    /// The same load, with no frames between.
    static void Load();

private:
    static Routine LoadNext();
};

/// The panel that covers the menu scene while that puts itself together.
class UILoadingObject final : public UIObject {
public:
    void Enter(UIState* state, const Arguments& objects) override;
    void Exit(UIState* state, const Arguments& objects) override;
};

class UILoadingState final : public PlainPanelState {
public:
    UILoadingState() : PlainPanelState("UILoading") {}
};

}  // namespace kestrova
