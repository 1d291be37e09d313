/*
 * Turns touches or the mouse into one look step a frame. The last position is kept between calls
 * and each step is measured from it, so a new drag yields its first step a frame after it begins.
 */
#include "screens/hunt/look_drag.h"

#include "engine/core/screen.h"
#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/touch_router.h"

namespace kestrova {
namespace {

/// Pixels a second. Anything faster is a touch screen mistaking one finger for another.
constexpr float kFastestDrag = 9000;
constexpr float kSlowMotionScale = 0.5f;
constexpr float kControlsShareOfHeight = 0.2f;

// At 60 frames a second the limit is 9000 / 60 = 150 pixels a frame. At a time scale of 0.5 or
// less no step counts as a jump.
bool IsJump(const Vec2& step) {
    const engine::Time& time = engine::Time::Get();
    return time.Scale() > kSlowMotionScale && glm::length(step) > kFastestDrag * time.Delta();
}

}  // namespace

std::optional<Vec2> LookDrag::Step() {
    return engine::System::Get().Info().isDevelopmentBuild ? FollowMouse() : FollowFinger();
}

std::optional<Vec2> LookDrag::FollowFinger() {
    const engine::Input& input = engine::Input::Get();
    std::optional<Vec2> step;
    if (const engine::Touch* touch = fingerId ? input.FindTouch(*fingerId) : nullptr) {
        step = touch->position - preTouch.value_or(touch->position);
        // Stored before the jump test, so that the next step starts from the new place and a
        // dropped jump does not turn up a frame later.
        preTouch = touch->position;
        if (IsJump(*step)) step = Vec2(0);
        // A finger that lifts still delivers its last step, but first the code below forgets it
        // and looks for a successor.
        if (!touch->IsOver()) return step;
    }

    Forget();
    for (const engine::Touch& touch : input.Touches()) {
        if (touch.phase != engine::Touch::Phase::Began) continue;
        // A finger held by the touch router is already working a control and must not turn the
        // view too.
        if (engine::ui::TouchRouter::Get().HoldsFinger(touch.id)) continue;
        fingerId = touch.id;
        preTouch = touch.position;
        break;
    }
    return step;
}

std::optional<Vec2> LookDrag::FollowMouse() {
    const engine::Input& input = engine::Input::Get();
    if (!input.IsDown(engine::Key::MouseLeft)) {
        Forget();
        return std::nullopt;
    }
    const Vec2 pointer = input.MousePosition();
    if (pointer.y <= kControlsShareOfHeight * engine::Screen::Get().Size().y) return std::nullopt;
    const std::optional<Vec2> last = std::exchange(preTouch, pointer);
    return last ? std::optional(pointer - *last) : std::nullopt;
}

}  // namespace kestrova
