#pragma once

#include <optional>

#include "framework/core/vocabulary.h"

namespace kestrova {

/// Follows the one finger that looks around: the first to land beside the controls. A development
/// build follows the mouse instead, above the lowest fifth of the screen.
class LookDrag {
public:
    /// Call it once a frame. The step is in pixels, y up; there is none while nothing drags.
    std::optional<Vec2> Step();

    void Forget() { *this = {}; }

private:
    std::optional<Vec2> FollowFinger();
    std::optional<Vec2> FollowMouse();

    std::optional<int> fingerId;
    std::optional<Vec2> preTouch;
};

}  // namespace kestrova
