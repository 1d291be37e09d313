/*
 * Follows one finger from its press and, once it has moved far enough sideways, sends the target
 * the name for that direction.
 */
#include "framework/ui/ui_drag.h"

#include "framework/core/screen_metrics.h"

namespace kestrova {
namespace {

constexpr float kSwipePixels = 30;

}  // namespace

void UIDrag::Describe(Description<UIDrag>& type) {
    type.Field("target", &UIDrag::target);
    type.Field("funcNameOne", &UIDrag::funcNameOne).Field("funcNameTwo", &UIDrag::funcNameTwo);
}

void UIDrag::OnPress(bool pressed) {
    const auto& finger = engine::ui::TouchRouter::Get().Current();
    // A second finger is ignored while the first is down, so the start point stays put.
    if (pressed && !mPressed) {
        mPressed = true;
        mTouchID = finger.id;
        prePosition = finger.position;
    } else if (!pressed && finger.id == mTouchID) {
        TestSwipe();
        mPressed = false;
    }
}

void UIDrag::TestSwipe() {
    const auto& finger = engine::ui::TouchRouter::Get().Current();
    const float travel = finger.position.x - prePosition.x;
    if (!mPressed || finger.id != mTouchID) return;
    // At a screen scale of 2, a travel of 60 is still too short and 61 counts.
    if (std::abs(travel) <= kSwipePixels * MyGlobalDefine::GetScreenScaleRec().x) return;

    // Cleared before sending, so later drags and the release of this press send nothing more.
    mPressed = false;
    if (target) target->Send(travel > 0 ? funcNameTwo : funcNameOne);
}

}  // namespace kestrova
