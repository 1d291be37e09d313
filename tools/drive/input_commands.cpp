/*
 * Gives scripts keys, the wheel and touches, by way of the driver's hands or the simulation's
 * input. A touch is aimed at a point or at a named object, whose centre is looked up when the
 * command runs. `press` and `release` share a map from names to fingers, so a finger can stay down
 * while other commands run.
 */
#include <map>
#include <memory>

#include "drive/driver.h"
#include "drive/sight.h"

namespace drive {
namespace {

/// Scripts count rows from the top, as a picture viewer does.
engine::Vec2 TakePoint(Words& words) {
    const float x = words.TakeNumber("X");
    // On a screen 720 high, a script's Y of 100 becomes 620 from the bottom.
    return {x, engine::Screen::Get().Size().y - words.TakeNumber("Y")};
}

engine::Key TakeKey(Words& words) {
    const std::string name = words.Take("NAME");
    const auto key = engine::ParseKey(name);
    if (!key) throw Failure("there is no key \"{}\"", name);
    return *key;
}

}  // namespace

void AddInputCommands(Driver& driver) {
    Interpreter& interpreter = driver.interpreter;
    Hands& hands = driver.hands;

    interpreter.AddCommand("key", [&](Words& words) { hands.Strike(TakeKey(words)); });
    interpreter.AddCommand("wheel", [&](Words& words) {
        driver.simulation.Input().TurnWheel(words.TakeNumber("NOTCHES"));
        driver.simulation.RunFrames();
    });
    interpreter.AddCommand("tap", [&](Words& words) {
        // Two words or more are read as X and Y, a single one as a name.
        hands.Tap(words.Left() > 1 ? TakePoint(words) : CenterOf(words.Take("NAME")));
    });
    interpreter.AddCommand("drag", [&](Words& words) {
        const engine::Vec2 from = TakePoint(words);
        const engine::Vec2 to = TakePoint(words);
        hands.Drag(from, to, words.TakeSeconds());
    });

    // A finger is remembered by the name that it pressed, since that object may be gone by its
    // release.
    const auto fingers = std::make_shared<std::map<std::string, int>>();
    // Both commands share ownership of the map, as they run after this function has returned.
    interpreter.AddCommand("press", [&hands, fingers](Words& words) {
        const std::string name = words.Take("NAME");
        // Checked before the press, since `emplace` would keep the old finger and the new one's id
        // would be lost.
        if (fingers->contains(name)) throw Failure("\"{}\" is pressed already", name);
        fingers->emplace(name, hands.Press(CenterOf(name)));
    });
    interpreter.AddCommand("release", [&hands, fingers](Words& words) {
        const std::string name = words.Take("NAME");
        const auto pressed = fingers->extract(name);
        if (!pressed) throw Failure("\"{}\" is not pressed", name);
        hands.Release(pressed.mapped());
    });
}

}  // namespace drive
