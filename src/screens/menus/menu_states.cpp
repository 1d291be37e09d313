/*
 * Times the messages that the sale and range states send to their panels. The sale's panel is told
 * at once, while the range's steps run as coroutines that wait a frame, or the camera's flight,
 * first.
 */
#include "screens/menus/menu_states.h"

namespace kestrova {
namespace {

constexpr float kFlightToRangeSeconds = 1;

}  // namespace

void UISpecialStoreState::Resume(UIState* state, const Arguments& objects) {
    Tell(&UIObject::Resume, state, objects);
}

Routine UIShootState::Enter(UIState* state, Arguments objects) {
    Tell(&UIObject::PreEnter, state, objects);
    co_await engine::Seconds(kFlightToRangeSeconds);
    Tell(&UIObject::Enter, state, objects);
}

Routine UIShootState::Exit(UIState* state, Arguments objects) {
    return TellNextFrame(&UIObject::Exit, state, std::move(objects));
}

// Sends the panel Enter, not Resume, and skips both PreEnter and the one-second flight.
Routine UIShootState::Resume(UIState* state, Arguments objects) {
    return TellNextFrame(&UIObject::Enter, state, std::move(objects));
}

Routine UIShootState::Suspend(UIState* state, Arguments objects) {
    return Exit(state, std::move(objects));
}

Routine UIShootState::TellNextFrame(PanelStep step, UIState* state, Arguments objects) {
    co_await engine::NextFrame();
    Tell(step, state, objects);
}

}  // namespace kestrova
