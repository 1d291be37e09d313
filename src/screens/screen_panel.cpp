/*
 * Carries a panel through its life: entering activates the object, sets up the top bar, starts
 * listening and only then calls `Open`, while exiting hides it, stops listening and calls `Close`.
 * The animated kind adds a move at each end, which also drives the top bar and the fade.
 */
#include "screens/screen_panel.h"

#include <array>

#include "framework/ui/widgets/black_fade.h"
#include "framework/ui/widgets/widget_tools.h"
#include "screens/menus/top_bar.h"

namespace kestrova {

void ScreenPanel::Enter(UIState* state, const Arguments& objects) {
    Object().SetActive(true);
    SetTopMenu(objects);
    ListenToClicks();
    Open(state, objects);
}

void ScreenPanel::Exit(UIState*, const Arguments&) {
    Object().SetActive(false);
    StopListeningToClicks();
    Close();
}

void ScreenPanel::OnDoAction(UIEventType, UIEvent* uiEvent, const std::string&) {
    if (uiEvent) Click(uiEvent->Object().name);
}

void AnimatedPanel::Describe(Description<AnimatedPanel>& type) {
    type.Field("BottomContainer", &AnimatedPanel::BottomContainer)
        .Field("CenterContainer", &AnimatedPanel::CenterContainer);
}

void AnimatedPanel::Enter(UIState* state, const Arguments& objects) {
    ScreenPanel::Enter(state, objects);
    PlayAnim(Move::Enter);
}

void AnimatedPanel::Resume(UIState* state, const Arguments& objects) {
    // `ScreenPanel::Resume` would call the virtual `Enter` and so play the entering move; naming
    // the base `Enter` leaves only the resuming one.
    ScreenPanel::Enter(state, objects);
    PlayAnim(Move::Resume);
}

void AnimatedPanel::PreExit(UIState*, const Arguments&) {
    PlayAnim(Move::Exit);
}

void AnimatedPanel::PreSuspend(UIState*, const Arguments&) {
    PlayAnim(Move::Suspend);
}

void AnimatedPanel::PlayAnim(Move move) {
    // Indexed by `Move`, so the order must match the enum: `Exit` is 2 and picks "UICenterOut".
    static constexpr std::array kCenterClips{"UICenterIn2", "UICenterIn", "UICenterOut",
                                             "UICenterOut2"};
    const bool isIn = move == Move::Enter || move == Move::Resume;
    WidgetTools::PlayAtRealSpeed(BottomContainer, isIn ? "UIBottomIn" : "UIBottomOut");
    WidgetTools::PlayAtRealSpeed(CenterContainer, kCenterClips[static_cast<std::size_t>(move)]);
    TopBar::PlayAnim(isIn);
    FadeScreen(isIn);
}

void FadeScreen(bool isIn) {
    if (auto* fade = BlackAnimFadeInOutControl::Instance()) fade->PlayAnim(isIn);
}

}  // namespace kestrova
