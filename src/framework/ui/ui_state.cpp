/*
 * Frames each step of a screen with a busy flag and two callbacks. The public overloads call
 * BeginStep and then the protected hook of the same name. A normal state calls EndStep as soon as
 * the hook returns, while a coroutine state hands the hook to Handler, where Run waits for it and
 * then calls EndStep.
 */
#include "framework/ui/ui_state.h"

namespace kestrova {

void UIState::BeginStep(const Callback& onStart) {
    // The state still counts as free while onStart runs.
    if (onStart) onStart();
    isStepping_ = true;
}

void UIState::EndStep(const Callback& onFinsih) {
    // Cleared before the callback, which may start another switch; the UIManager would drop that
    // one if the flag were still set.
    isStepping_ = false;
    if (onFinsih) onFinsih();
}

void UIState::CameFrom(UIState* state) {
    // Going from A to B sets B's PreState to A. Entering A from B then leaves A's PreState as it
    // was, since going back would otherwise bounce between the two.
    if (state && state->PreState != this) PreState = state;
}

void UINormalState::Exit(UIState* state, Callback onStart, Callback onFinsih,
                         const Arguments& objects) {
    BeginStep(onStart);
    Exit(state, objects);
    EndStep(onFinsih);
}

void UINormalState::Enter(UIState* state, Callback onStart, Callback onFinsih,
                          const Arguments& objects) {
    BeginStep(onStart);
    CameFrom(state);
    Enter(state, objects);
    EndStep(onFinsih);
}

void UINormalState::Resume(UIState* state, Callback onStart, Callback onFinsih,
                           const Arguments& objects) {
    BeginStep(onStart);
    // CameFrom is not called on resuming, so a screen that is returned to keeps the way back it
    // had.
    Resume(state, objects);
    EndStep(onFinsih);
}

void UINormalState::Suspend(UIState* state, Callback onStart, Callback onFinsih,
                            const Arguments& objects) {
    BeginStep(onStart);
    Suspend(state, objects);
    EndStep(onFinsih);
}

void UICoroutineState::Exit(UIState* state, Callback onStart, Callback onFinsih,
                            const Arguments& objects) {
    BeginStep(onStart);
    Start(Exit(state, objects), std::move(onFinsih));
}

void UICoroutineState::Enter(UIState* state, Callback onStart, Callback onFinsih,
                             const Arguments& objects) {
    BeginStep(onStart);
    CameFrom(state);
    Start(Enter(state, objects), std::move(onFinsih));
}

void UICoroutineState::Resume(UIState* state, Callback onStart, Callback onFinsih,
                              const Arguments& objects) {
    BeginStep(onStart);
    Start(Resume(state, objects), std::move(onFinsih));
}

void UICoroutineState::Suspend(UIState* state, Callback onStart, Callback onFinsih,
                               const Arguments& objects) {
    BeginStep(onStart);
    Start(Suspend(state, objects), std::move(onFinsih));
}

void UICoroutineState::Start(Routine hook, Callback onFinsih) {
    // A development scene that is opened on its own has no host yet.
    if (!Handler::Instance()) engine::Scene::Get().Create("Handler").AddComponent<Handler>();

    const auto step = Handler::Instance()->StartRoutine(Run(std::move(hook), std::move(onFinsih)));

    // One that ended at once may already have led to a later step of this state.
    if (step.IsRunning()) step_ = step;
}

Routine UICoroutineState::Run(Routine hook, Callback onFinsih) {
    // If AbandonStep stops the routine during this wait, EndStep is not reached and onFinsih is
    // not called.
    co_await hook;
    EndStep(onFinsih);
}

}  // namespace kestrova
