/*
 * Shows, hides and fades one black overlay through the clip player and widget found on its own
 * object. Both are looked up at each call, and a call that finds none leaves the clip or the alpha
 * alone.
 */
#include "framework/ui/widgets/black_fade.h"

#include "engine/animation/clip_player.h"
#include "framework/core/performance_manager.h"
#include "framework/ui/widgets/widget_tools.h"

namespace kestrova {

void BlackAnimFadeInOutControl::Describe(Description<BlackAnimFadeInOutControl>& type) {
    type.Field("labelLoading", &BlackAnimFadeInOutControl::labelLoading);
}

void BlackAnimFadeInOutControl::OnWake() {
    SingletonVelmor::OnWake();
    if (labelLoading && DeviceTier() == PerformanceLevel::Hight) labelLoading->alpha = 0;
}

// The object is switched on first because `SetActive(false)` may have left it hidden.
void BlackAnimFadeInOutControl::PlayAnim(bool isIn) {
    Object().SetActive(true);
    WidgetTools::PlayAtRealSpeed(&Object(), isIn ? "BlackFadeOut" : "BlackFadeIn");
}

// The object stays active, so the overlay remains until `SetActive(false)`.
void BlackAnimFadeInOutControl::StopAnim() {
    if (auto* player = Object().GetComponent<engine::ClipPlayer>()) player->Stop();
}

void BlackAnimFadeInOutControl::SetAlpha(float t) {
    if (auto* sprite = Object().GetComponent<engine::ui::Widget>()) sprite->alpha = t;
}

void BlackAnimFadeInOutControl::SetActive(bool enable) {
    Object().SetActive(enable);
    SetAlpha(enable ? 0.5f : 0);
}

}  // namespace kestrova
