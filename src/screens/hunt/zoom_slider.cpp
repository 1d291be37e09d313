/*
 * Turns the drag of one finger into a zoom between 0 and 1, and passes it to the sight of the
 * player's weapon. The thumb holds the value, and the control copies it to the sight in each
 * frame. On enabling, the flow runs the other way once: the sight's zoom places the thumb first.
 */
#include "screens/hunt/zoom_slider.h"

#include "engine/ui/root.h"
#include "engine/ui/touch_router.h"
#include "hunter/player.h"

namespace kestrova {
namespace {

using engine::ui::TouchRouter;

// Null while there is no player or the player has no weapon, so callers check it on each use.
Sight* HuntersSight() {
    Weapon* weapon = Player::Current() ? Player::Current()->Weapon() : nullptr;
    return weapon ? &weapon->Sight() : nullptr;
}

}  // namespace

void UISightSlider::Describe(Description<UISightSlider>& type) {
    type.Field("mMinHeight", &UISightSlider::mMinHeight)
        .Field("mMaxHeight", &UISightSlider::mMaxHeight);
}

void UISightSlider::SetValue(float value) {
    // A finger beyond either end is held to the track. With the default heights, 0.5 puts the
    // thumb at 0.176, halfway from 0.472 to -0.12.
    value_ = engine::Clamp01(value);
    const Vec3 place = Object().Position();
    const Vec3 goal(place.x, engine::Lerp(mMinHeight, mMaxHeight, value_), place.z);

    // Only the height is written, so that rounding never walks the thumb off its track.
    Vec3 local = Object().LocalPosition();
    local.y = Object().Parent()->PointToLocal(goal).y;
    Object().SetLocalPosition(local);
}

float UISightSlider::FingerHeight() const {
    const auto* root = Object().GetComponentInParents<engine::ui::Root>();
    return root->ScreenToWorld(TouchRouter::Get().Current().position).y;
}

void UISightSlider::OnPress(bool pressed) {
    const int finger = TouchRouter::Get().Current().id;
    // The first finger keeps the thumb: a second press is ignored while an id is held, and only
    // the release of that same finger frees it.
    if (pressed && !mTouchID) {
        mTouchID = finger;
        // The distance from the thumb to the finger is kept, so that the thumb doesn't jump to the
        // finger when the drag begins.
        mTouchOffset = FingerHeight() - Object().Position().y;
    } else if (!pressed && mTouchID == finger) {
        mTouchID.reset();
    }
}

void UISightSlider::OnDrag(const Vec2&) {
    TouchRouter::Finger& finger = TouchRouter::Get().Current();
    // An empty `mTouchID` equals no finger's id, so a drag without a grab ends here too.
    if (mTouchID != finger.id || !IsRunning()) return;
    finger.dragCancelsClick = true;
    // The top height is the larger one, and the fraction still grows downwards: 0.324 is 0.148
    // below 0.472 on a track of 0.592, which gives 0.25.
    SetValue(engine::InverseLerp(mMinHeight, mMaxHeight, FingerHeight() - mTouchOffset));
}

void GameInSightUIControl::Describe(Description<GameInSightUIControl>& type) {
    type.Field("uiSightSlider", &GameInSightUIControl::uiSightSlider)
        .Field("showZoomLabel", &GameInSightUIControl::showZoomLabel);
}

void GameInSightUIControl::OnEnable() {
    const Sight* sight = HuntersSight();
    // This must come before the update, which would otherwise write the thumb's old value into the
    // sight.
    if (sight && uiSightSlider) uiSightSlider->SetValue(sight->ZoomAmount());
    UpdateZoomSlider();
}

void GameInSightUIControl::UpdateZoomSlider() {
    Sight* sight = HuntersSight();
    if (!sight || !uiSightSlider) return;
    sight->SetZoomAmount(uiSightSlider->value(), true);

    // The label is looked up once and then kept; while none is found, the search is repeated in
    // each update.
    if (!showZoomLabel) {
        showZoomLabel = uiSightSlider->Object().GetComponentInChildren<engine::ui::Label>();
    }
    if (showZoomLabel) showZoomLabel->text = fmt::format("{:.1f}X", sight->Power());
}

}  // namespace kestrova
