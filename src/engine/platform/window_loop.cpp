/*
 * Drives the engine from an SDL window until the player or the game ends it. Each turn runs one
 * frame, or a wait while the window lacks focus, and then empties SDL's event queue, so input
 * reaches the game in the frame after. Focus events switch between the two, and the wait resets
 * the frame clocks so that a pause does not show as one long step. Ending only sets a flag, which
 * is read at the top of the next turn.
 */
#include "engine/platform/window_loop.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <thread>

#include <SDL.h>

#include "engine/platform/host.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kShortestFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
constexpr int kIdleMilliseconds = 1000;

std::optional<Key> ToKey(const SDL_Keysym& pressed) {
    if (pressed.sym == SDLK_ESCAPE || pressed.sym == SDLK_AC_BACK) return Key::Back;

    // A key goes by its label; failing that, as on a Cyrillic keyboard, by its place.
    if (const auto labelled = ParseKey(SDL_GetKeyName(pressed.sym))) return labelled;
    return ParseKey(SDL_GetScancodeName(pressed.scancode));
}

class WindowLoop : public Tracked {
public:
    WindowLoop(Engine& engine, Window& window) : engine_(engine), window_(window) {
        System::Get().quitRequested.Add(this, [this] { isOver_ = true; });
    }

    void Run() {
        window_.Reveal();
        while (!isOver_) {
            window_.KeepDisplayAwake(engine_.IsFocused() && !Screen::Get().sleepTimeout);
            engine_.IsFocused() ? RunFrame() : Idle();
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        }
    }

private:
    void RunFrame() {
        const Clock::time_point now = Clock::now();
        FitScreen();
        // Measured from the start of one frame to the start of the next, sleep included.
        engine_.Step(std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count());
        Show();

        // Sleeping to a deadline keeps the rate exact; a late frame is not made up for.
        nextFrame_ = std::max(nextFrame_ + kShortestFrame, Clock::now());
        std::this_thread::sleep_until(nextFrame_);
    }

    void Idle() {
        // Given no event to fill, SDL leaves what woke it in the queue for Run to poll. An event
        // ends the wait early, so the host may be called sooner than a second after the last time.
        SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
        if (Host::Exists()) Host::Get().Idle();

        // The time away never happened, as far as the game can tell.
        nextFrame_ = Clock::now();
        lastFrame_ = nextFrame_ - kShortestFrame;
    }

    void FitScreen() {
        const glm::ivec2 size = window_.SizeInPixels();
        Screen::Get().Resize(size.x, size.y);
    }

    void Show() {
        Graphics::Get().DrawToWindow();
        window_.Present();
    }

    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            isOver_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindow(event.window);
        } else if (engine_.IsFocused()) {
            // Input that comes while the game is paused is dropped, not kept for later.
            HandleInput(event);
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_.SetFocused(true);
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            engine_.SetFocused(false);
            // A finger still down from before is unknown from here on, and HandleFinger ignores
            // its later moves and its lifting.
            fingers_.clear();
        }

        // A paused game still shows its last moment when it is uncovered or resized.
        if (event.event == SDL_WINDOWEVENT_EXPOSED && !engine_.IsFocused()) {
            FitScreen();
            Show();
        }
    }

    void HandleInput(const SDL_Event& event) {
        Input& input = Input::Get();
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP: return HandleKey(event.key);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return HandleFinger(event.tfinger);
            case SDL_MOUSEMOTION:
                return input.MoveMouse(window_.ToScreen({event.motion.x, event.motion.y}));
            case SDL_MOUSEWHEEL: return input.TurnWheel(event.wheel.preciseY);
            default: return;
        }
    }

    void HandleKey(const SDL_KeyboardEvent& event) {
        // Held down, F11 would otherwise flip the window again and again.
        if (event.repeat) return;
        const bool down = event.state == SDL_PRESSED;
        if (down && event.keysym.sym == SDLK_F11) window_.ToggleFullScreen();
        if (const auto key = ToKey(event.keysym)) Input::Get().SetKey(*key, down);
    }

    void HandleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
        // The pointer goes first, so that the click lands where it was made.
        Input::Get().MoveMouse(window_.ToScreen({event.x, event.y}));
        Input::Get().SetKey(event.button == SDL_BUTTON_LEFT ? Key::MouseLeft : Key::MouseRight,
                            event.state == SDL_PRESSED);
    }

    void HandleFinger(const SDL_TouchFingerEvent& event) {
        // SDL gives fingers as shares of the window from the top left: y 0.25 on a screen 720 high
        // becomes 540 from the bottom.
        const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Get().Size();
        if (event.type == SDL_FINGERDOWN) {
            const int id = FreeFingerId();
            fingers_[event.fingerId] = id;
            return Input::Get().PressFinger(id, position);
        }

        const auto finger = fingers_.find(event.fingerId);
        if (finger == fingers_.end()) return;
        Input::Get().MoveFinger(finger->second, position);
        if (event.type == SDL_FINGERUP) {
            Input::Get().ReleaseFinger(finger->second);
            fingers_.erase(finger);
        }
    }

    /// The system's finger ids grow without bound; ours stay small, and clear of the mouse's.
    int FreeFingerId() const {
        int id = Input::kMouseFinger + 1;
        // Holds id by reference, so each turn of the loop tests the raised number. With the first
        // and third ids taken, the second is given; a lifted finger's id is used again.
        const auto hasId = [&id](const auto& finger) { return finger.second == id; };
        while (std::ranges::any_of(fingers_, hasId)) ++id;
        return id;
    }

    Engine& engine_;
    Window& window_;
    std::map<SDL_FingerID, int> fingers_;
    Clock::time_point nextFrame_ = Clock::now();
    // Set from nextFrame_, which must therefore be declared before it.
    Clock::time_point lastFrame_ = nextFrame_ - kShortestFrame;
    bool isOver_ = false;
};

}  // namespace

void RunInWindow(Engine& engine, Window& window) {
    WindowLoop(engine, window).Run();
}

}  // namespace engine
