#pragma once

#include <set>

#include "drive/simulation.h"

namespace drive {

/// Touches and keys, given to the game's input as a player's would be. Each gesture runs the frames
/// that it takes. Positions are the engine's: pixels from the bottom left.
class Hands {
public:
    explicit Hands(Simulation& simulation) : simulation_(simulation) {}

    /// Puts a free finger down, and gives its id.
    int Press(const engine::Vec2& position);
    void Move(int finger, const engine::Vec2& position);
    void Release(int finger);

    void Tap(const engine::Vec2& position) { Release(Press(position)); }
    void Drag(const engine::Vec2& from, const engine::Vec2& to, double seconds);
    void Strike(engine::Key key);

    /// Lifts every finger that is down, as after a gesture that was cut short.
    void ReleaseAll();

private:
    Simulation& simulation_;
    std::set<int> fingersDown_;
};

}  // namespace drive
