/*
 * Turns gestures into engine input and runs frames after each change, so that the game meets one
 * step before the next is given.
 */
#include "drive/hands.h"

#include <algorithm>

namespace drive {

using engine::Vec2;

int Hands::Press(const Vec2& position) {
    // The lowest free id is taken: with 0 and 2 down, the next finger is 1.
    int finger = 0;
    while (fingersDown_.contains(finger)) ++finger;
    simulation_.Input().PressFinger(finger, position);
    fingersDown_.insert(finger);
    simulation_.RunFrames();
    return finger;
}

void Hands::Move(int finger, const Vec2& position) {
    simulation_.Input().MoveFinger(finger, position);
    simulation_.RunFrames();
}

void Hands::Release(int finger) {
    simulation_.Input().ReleaseFinger(finger);
    fingersDown_.erase(finger);
    simulation_.RunFrames();
}

void Hands::ReleaseAll() {
    if (fingersDown_.empty()) return;
    for (const int finger : fingersDown_) simulation_.Input().ReleaseFinger(finger);
    fingersDown_.clear();
    simulation_.RunFrames();
}

void Hands::Drag(const Vec2& from, const Vec2& to, double seconds) {
    const int finger = Press(from);
    // At least one step, so that a drag of zero seconds still reaches `to`. Over 4 frames the
    // finger goes 1/4, 1/2, 3/4 and all of the way.
    const std::int64_t frames = std::max<std::int64_t>(Simulation::FramesIn(seconds), 1);
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        Move(finger, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release(finger);
}

void Hands::Strike(engine::Key key) {
    for (const bool down : {true, false}) {
        simulation_.Input().SetKey(key, down);
        simulation_.RunFrames();
    }
}

}  // namespace drive
