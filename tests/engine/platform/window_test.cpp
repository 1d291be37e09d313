/*
 * Runs the real window loop on synthetic SDL events and checks what a game would see of them. Play
 * opens an offscreen window and an engine, gives the batches of events to a Puppet component, and
 * returns the Puppet's notes after the loop has quit. The Puppet queues a batch in one frame and
 * reads its effect in the next. The last two tests add hosts whose Idle brings the focus back,
 * since without focus no frame would come to do it.
 */
#include "engine/platform/window.h"

#include <chrono>
#include <cstdlib>

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/enum_names.h"
#include "engine/platform/host.h"
#include "engine/platform/window_loop.h"

namespace engine {
namespace {

using testing::ElementsAre;

// SDL gives a finger's place as fractions of the window with y downwards, while the game sees
// pixels with y upwards. In a window of 400 by 300, (0.25, 0) becomes (100, 300).
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    return {.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}};
}

SDL_Event KeyEvent(SDL_Keycode label, SDL_Scancode place) {
    // The place comes before the label because SDL_Keysym begins with the scancode.
    return {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {place, label}}};
}

SDL_Event WindowEvent(Uint8 change) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = change}};
}

/// Queues one batch of events in each frame, notes what the next frame sees, and then quits.
struct Puppet final : Component {
    void OnFrame() override {
        const Input& input = Input::Get();
        for (const Touch& touch : input.Touches()) {
            // A finger that rests would otherwise add a line in every frame.
            if (touch.phase == Touch::Phase::Stationary) continue;
            seen.push_back(fmt::format("{} {} {},{}", touch.id, EnumName(touch.phase),
                                       touch.position.x, touch.position.y));
        }
        for (const Key key : {Key::Back, Key::A, Key::Q, Key::R, Key::One}) {
            if (input.WentDown(key)) seen.emplace_back(EnumName(key));
        }
        // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit as well, so either kind of full screen
        // counts.
        const bool isFull = SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN;
        if (std::exchange(wasFull, isFull) != isFull)
            seen.emplace_back(isFull ? "full" : "windowed");

        // This check follows the notes above, so the effect of the last batch is recorded before
        // the loop ends.
        if (next == batches.size()) return System::Get().RequestQuit();
        for (SDL_Event& event : batches[next++]) SDL_PushEvent(&event);
    }

    void OnPause(bool paused) override { seen.push_back(paused ? "paused" : "resumed"); }

    std::vector<std::vector<SDL_Event>> batches;
    std::size_t next = 0;
    std::vector<std::string> seen;
    bool wasFull = false;
};

/// What the game saw of the events, in a window of 400 by 300 that needs no display.
std::vector<std::string> Play(std::vector<std::vector<SDL_Event>> batches) {
    // SDL reads the driver's name when its video starts, so this must come before the window is
    // made.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window({.size = {400, 300}});
    Engine runtime({});
    auto& puppet = Scene::Get().Create("Puppet").AddComponent<Puppet>();
    puppet.batches = std::move(batches);
    RunInWindow(runtime, window);
    // The notes are copied out before the engine, and the Puppet with it, is destroyed.
    return puppet.seen;
}

TEST(WindowLoop, FingersKeepSmallIdsOfTheirOwnBesideTheMouse) {
    const SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN,
                                     .button = SDL_BUTTON_LEFT,
                                     .state = SDL_PRESSED,
                                     .x = 10,
                                     .y = 20}};
    // The mouse holds id 0, so finger 900 becomes 1 and finger 0 becomes 2. Once 900 is lifted its
    // id is free, and finger 901 gets 1 again.
    EXPECT_THAT(
        Play({{FingerEvent(SDL_FINGERDOWN, 900, 0.25f, 0), FingerEvent(SDL_FINGERDOWN, 0, 1, 1)},
              {FingerEvent(SDL_FINGERUP, 900, 0.5f, 0), click},
              {FingerEvent(SDL_FINGERMOTION, 0, 0.5f, 0.5f),
               FingerEvent(SDL_FINGERDOWN, 901, 0, 0)}}),
        ElementsAre("1 Began 100,300", "2 Began 400,0", "1 Ended 200,300", "0 Began 10,280",
                    "2 Moved 200,150", "1 Began 0,300"));
}

TEST(WindowLoop, KeysGoByTheirLabelOrElseByTheirPlace) {
    // This letter names none of the game's keys, so the place of the key decides. The ampersand on
    // the place of 1 is the same case, whereas the label A wins over the place of Q.
    constexpr SDL_Keycode kCyrillicKa = 0x43a;
    EXPECT_THAT(Play({{KeyEvent(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE)},
                      {KeyEvent(SDLK_a, SDL_SCANCODE_Q)},
                      {KeyEvent(kCyrillicKa, SDL_SCANCODE_R)},
                      {KeyEvent(SDLK_AMPERSAND, SDL_SCANCODE_1)}}),
                ElementsAre("Back", "A", "R", "One"));
}

TEST(WindowLoop, F11SwitchesFullScreenOnAndOff) {
    // The empty batches give each switch a further frame before the next key press or the end.
    EXPECT_THAT(Play({{KeyEvent(SDLK_F11, SDL_SCANCODE_F11)},
                      {},
                      {KeyEvent(SDLK_F11, SDL_SCANCODE_F11)},
                      {}}),
                ElementsAre("full", "windowed"));
}

TEST(WindowLoop, WithoutFocusTheHostIdlesInputIsDroppedAndNoTimePasses) {
    struct ReturningHost final : Host {
        Answer Handle(std::string_view, std::span<const Parameter>) override { return {}; }
        void Idle() override {
            timeAtReturn = Time::Get().RealNow();
            SDL_Event back = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
            SDL_PushEvent(&back);
            // Added here because the engine is made inside Play, after this host. The Puppet has
            // no batch left in the first frame after the return, so it quits there, and the
            // handler measures how much time that step saw.
            System::Get().quitRequested.Add(
                this, [this] { firstStep = Time::Get().RealNow() - timeAtReturn; });
        }
        double timeAtReturn = 0;
        double firstStep = 0;
    } host;

    // The key press follows the loss of focus in the same batch and must leave no trace. The
    // finger still held is cancelled instead of staying down.
    EXPECT_THAT(Play({{FingerEvent(SDL_FINGERDOWN, 5, 0, 1)},
                      {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), KeyEvent(SDLK_r, SDL_SCANCODE_R)}}),
                ElementsAre("1 Began 0,0", "paused", "resumed", "1 Canceled 0,0"));

    // The loop slept for a whole second before it asked the host.
    EXPECT_LT(host.firstStep, 1);
}

TEST(WindowLoop, WithoutFocusTheLoopWaitsForEventsInsteadOfSpinning) {
    using Clock = std::chrono::steady_clock;
    struct CountingHost final : Host {
        Answer Handle(std::string_view, std::span<const Parameter>) override { return {}; }
        void Idle() override {
            const Clock::time_point now = Clock::now();
            // The first call starts the clock, so it measures zero seconds and the loop has to
            // come round again.
            if (idles++ == 0) away = now;
            // A loop that spins would come round thousands of times in this half second.
            seconds = std::chrono::duration<double>(now - away).count();
            if (seconds < 0.5) return;
            SDL_Event back = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
            SDL_PushEvent(&back);
        }
        int idles = 0;
        Clock::time_point away;
        double seconds = 0;
    } host;

    Play({{WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}});
    // Shows that the half second really passed, and keeps the division below from dividing by
    // zero.
    ASSERT_GE(host.seconds, 0.5);
    EXPECT_LT(host.idles / host.seconds, 10);
}

}  // namespace
}  // namespace engine
