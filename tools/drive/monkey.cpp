/*
 * Adds the "monkey" command, which plays N random moves and lets a random number of frames pass
 * after each. A single draw decides between losing focus, a key, a drag, a stray tap and a tap on
 * a live control. Input goes through the driver's hands, time and focus through its simulation.
 */
#include <array>

#include "drive/driver.h"
#include "drive/sight.h"

namespace drive {
namespace {

using engine::Key;
using engine::Vec2;

constexpr int kLongestGapFrames = 20;
constexpr float kLongestDragSeconds = 0.6f;

/// Shares of all moves; the rest are taps on controls.
constexpr float kFocusShare = 0.02f;
constexpr float kKeyShare = 0.08f;
constexpr float kDragShare = 0.12f;
constexpr float kStrayTapShare = 0.08f;

/// The back key is listed often because every screen answers to it.
constexpr std::array kKeys = {Key::Back,  Key::Back, Key::Back,  Key::Back,      Key::Space,
                              Key::Space, Key::R,    Key::A,     Key::D,         Key::T,
                              Key::One,   Key::Two,  Key::Three, Key::MouseRight};

/// Plays at random, with a generator of its own so that the game's draws are not disturbed.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver), random_(~engine::Random::Get().RunSeed()) {}

    void operator()(Words& words) {
        for (int left = words.TakeInteger("N"); left > 0; --left) {
            Move();
            Rest();
        }
    }

private:
    void Move() {
        // One draw is spent share by share until it falls below zero. For 0.15 the focus share
        // leaves 0.13 and the key share 0.05; the drag share takes it to -0.07, so the move is a
        // drag.
        float draw = random_.Value();
        const auto fallsOn = [&draw](float share) { return (draw -= share) < 0; };
        if (fallsOn(kFocusShare)) return StepAway();
        if (fallsOn(kKeyShare)) return driver_.hands.Strike(Pick(kKeys));
        if (fallsOn(kDragShare)) return Drag();
        if (fallsOn(kStrayTapShare)) return driver_.hands.Tap(Anywhere());

        const std::vector<Vec2> controls = LiveControls();
        driver_.hands.Tap(controls.empty() ? Anywhere() : Pick(controls));
    }

    void StepAway() {
        // Out of focus, the rest only skips the wall clock. Focus must be back before the next
        // move, for the simulation refuses input without it.
        driver_.simulation.SetFocused(false);
        Rest();
        driver_.simulation.SetFocused(true);
    }

    void Drag() {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        driver_.hands.Drag(from, to, random_.Range(0.0f, kLongestDragSeconds));
    }

    // The upper bound is exclusive, hence the 1 added: a rest lasts 1 to 20 frames.
    void Rest() { driver_.simulation.RunFrames(random_.Range(1, kLongestGapFrames + 1)); }

    Vec2 Anywhere() {
        return Vec2{random_.Value(), random_.Value()} * engine::Screen::Get().Size();
    }

    template <class List>
    typename List::value_type Pick(const List& list) {
        // The list must not be empty; `Move` checks its controls before it picks.
        return list[random_.Range(0, static_cast<int>(list.size()))];
    }

    Driver& driver_;
    engine::Generator random_;
};

}  // namespace

void AddMonkey(Driver& driver) {
    driver.interpreter.AddCommand("monkey", Monkey(driver));
}

}  // namespace drive
