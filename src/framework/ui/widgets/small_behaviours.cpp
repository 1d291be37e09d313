/*
 * Holds small independent components, each driven by its own engine callback or by a method a
 * template calls by name. They share no state. Two keep data between calls: `UIAnimControl`
 * collects its tweens on waking and restarts them on every enable, and `QuadMove` takes its
 * corners at the start and walks them each frame.
 */
#include "framework/ui/widgets/small_behaviours.h"

#include "engine/core/time.h"
#include "engine/ui/anchor.h"
#include "framework/core/performance_manager.h"
#include "framework/services.h"

namespace kestrova {

namespace ui = engine::ui;

void DisableUI::OnEnable() {
    // Done on each enable, so an object that is switched on again is hidden again.
    if (IsLowestTier()) Object().SetActive(false);
}

void UIAnimControl::Describe(Description<UIAnimControl>& type) {
    type.Field("isNeedChild", &UIAnimControl::isNeedChild);
}

void UIAnimControl::OnWake() {
    const auto tweens = isNeedChild ? Object().GetComponentsInChildren<ui::Tween>()
                                    : Object().GetComponents<ui::Tween>();
    array.assign(tweens.begin(), tweens.end());
}

void UIAnimControl::OnEnable() {
    for (ui::Tween* tween : array) {
        // The list is made once, so a tween may have been destroyed since.
        if (tween) tween->Restart();
    }
}

void UIRation::OnFrame() {
    constexpr float kDegreesPerSecond = -40;
    // Scaled by the frame's time, so a full turn takes 9 seconds at any frame rate.
    Object().Rotate({0, 0, kDegreesPerSecond * engine::Time::Get().Delta()});
}

void AnchorControl::Describe(Description<AnchorControl>& type) {
    type.Method("AnchorFinish", &AnchorControl::AnchorFinish);
}

void AnchorControl::AnchorFinish() {
    if (auto* anchor = Object().GetComponent<ui::Anchor>()) anchor->SetEnabled(false);
}

void MyUIPlaySound::Describe(Description<MyUIPlaySound>& type) {
    type.Field("audioName", &MyUIPlaySound::audioName);
}

void MyUIPlaySound::OnClick() {
    // A disabled component stays silent even if a click reaches it, and an empty name means no
    // sound.
    if (IsEnabled() && !audioName.empty()) FrameworkServices::Get().PlaySound(audioName);
}

void QuadMove::Describe(Description<QuadMove>& type) {
    type.Field("speed", &QuadMove::speed).Field("spriteParent", &QuadMove::spriteParent);
}

void QuadMove::OnStart() {
    // The corners are in the sprite's own space but are used as this object's local position, so
    // the two agree when this object is a direct child of the sprite.
    if (spriteParent) corners = spriteParent->LocalCorners();
    currentPos = corners[1];
}

void QuadMove::OnFrame() {
    currentPos =
        engine::MoveTowards(currentPos, corners[nextCorner_], speed * engine::Time::Get().Delta());
    // The comparison relies on `MoveTowards` stopping exactly on the corner. Any distance left
    // over in that frame is dropped, and after corner 3 the walk returns to 0.
    if (currentPos == corners[nextCorner_]) nextCorner_ = (nextCorner_ + 1) % corners.size();
    Object().SetLocalPosition(currentPos);
}

}  // namespace kestrova
