/*
 * Forwards the steps of a screen to its panel, which Tell looks up by name for each call, so a
 * step whose panel is missing still completes. A plain state calls one hook and returns. An
 * animated state runs a routine: arriving calls the hook and then waits a frame, while leaving
 * calls a warning hook, waits for LeaveSeconds and then calls the final one.
 */
#include "framework/ui/panel_state.h"

namespace kestrova {

void PlainPanelState::Enter(UIState* state, const Arguments& objects) {
    Tell(&UIObject::Enter, state, objects);
}

void PlainPanelState::Exit(UIState* state, const Arguments& objects) {
    Tell(&UIObject::Exit, state, objects);
}

void PlainPanelState::Resume(UIState* state, const Arguments& objects) {
    // Plain panels get Enter again here, so their own Resume hook is not used.
    Tell(&UIObject::Enter, state, objects);
}

void PlainPanelState::Suspend(UIState* state, const Arguments& objects) {
    Tell(&UIObject::Exit, state, objects);
}

Routine AnimatedPanelState::Enter(UIState* state, Arguments objects) {
    return Arrive(&UIObject::Enter, state, std::move(objects));
}

Routine AnimatedPanelState::Exit(UIState* state, Arguments objects) {
    return Leave(&UIObject::PreExit, &UIObject::Exit, state, std::move(objects));
}

Routine AnimatedPanelState::Resume(UIState* state, Arguments objects) {
    return Arrive(&UIObject::Resume, state, std::move(objects));
}

Routine AnimatedPanelState::Suspend(UIState* state, Arguments objects) {
    return Leave(&UIObject::PreSuspend, &UIObject::Suspend, state, std::move(objects));
}

Routine AnimatedPanelState::Arrive(PanelStep step, UIState* state, Arguments objects) {
    Tell(step, state, objects);
    co_await engine::NextFrame();
}

// Takes the arguments by value, since the last Tell reads them after the wait.
Routine AnimatedPanelState::Leave(PanelStep warning, PanelStep step, UIState* state,
                                  Arguments objects) {
    Tell(warning, state, objects);
    const float seconds = LeaveSeconds();
    co_await engine::Seconds(seconds);
    Tell(step, state, objects);
}

}  // namespace kestrova
