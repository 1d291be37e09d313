/*
 * Asks about quitting, in one of two layouts: spread out around the host's advertisement, or close
 * together without it. Opening picks the layout by whether an advertisement is ready, and the
 * host's later call to `CloseScreen` glides from the first to the second. Both the opening and the
 * glide place everything through `Arrange`.
 */
#include "screens/menus/exit_dialog.h"

#include "content/assets/download_manager.h"
#include "engine/core/system.h"
#include "engine/core/time.h"
#include "profile/host/host_bridge.h"

namespace kestrova {
namespace {

/// In fractions of the screen, from its middle.
constexpr float kTitleAboveAd = 0.35f;
constexpr float kButtonsBelowAd = -0.38f;
constexpr float kPlainTitle = 0.1f;
constexpr float kPlainButtons = -0.1f;
// Yes stands this far left of the middle and No as far right, with the button for more games
// between them.
constexpr float kButtonSpacing = 0.2225f;

constexpr float kGlideSeconds = 0.5f;

}  // namespace

void UICloseDialog::Describe(Description<UICloseDialog>& type) {
    type.Inherit<Dialog>()
        .Field("NameLabelAnchor", &UICloseDialog::NameLabelAnchor)
        .Field("YesAnchor", &UICloseDialog::YesAnchor)
        .Field("NoAnchor", &UICloseDialog::NoAnchor)
        .Field("MoreGameAnchor", &UICloseDialog::MoreGameAnchor)
        .Field("span", &UICloseDialog::span)
        .Method("ClickYes", &UICloseDialog::ClickYes)
        .Method("ClickNo", &UICloseDialog::ClickNo)
        .Method("ClickMoreGame", &UICloseDialog::ClickMoreGame)
        .Method("CloseScreen", &UICloseDialog::CloseScreen);
}

void UICloseDialog::OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) {
    Dialog::OpenDialog(std::move(close), std::move(yes), std::move(no), objects);
    // Asked once and remembered, so that the layout, the showing and the later glide go by the
    // same answer.
    isShow = HostBridge::IsFulScreenSmallReady();
    Arrange(isShow ? 0 : 1);
    if (isShow) HostBridge::ShowFullScreenExit();
}

void UICloseDialog::CloseDialog() {
    HostBridge::DisableFullScreenExit();
    Dialog::CloseDialog();
}

void UICloseDialog::ClickYes() {
    HostBridge::RegisterLocalNotification();
    DownLoadManager::Instance()->CancelAllDownload();
    engine::System::Get().RequestQuit();
}

void UICloseDialog::ClickMoreGame() {
    // Closing comes first, so that the advertisement is taken away before the host leads
    // elsewhere.
    CloseDialog();
    HostBridge::DirectToMoreGame();
}

void UICloseDialog::CloseScreen() {
    // The flag is cleared as it is read: a repeated call starts no second glide, and a call with
    // no advertisement shown does nothing.
    if (std::exchange(isShow, false)) StartRoutine(Glide());
}

Routine UICloseDialog::Glide() {
    for (float time = 0; time < kGlideSeconds; time += engine::Time::Get().Delta()) {
        Arrange(time / kGlideSeconds);
        co_await engine::NextFrame();
    }
    // The loop ends without drawing the last position, since its fraction stays below 1.
    Arrange(1);
}

// At 0 the title is at 0.35 and the buttons at -0.38, so the span is 0.73 high around -0.015. At 1
// they are at 0.1 and -0.1, with a span of 0.2 around 0.
void UICloseDialog::Arrange(float plainness) {
    const float title = std::lerp(kTitleAboveAd, kPlainTitle, plainness);
    const float buttons = std::lerp(kButtonsBelowAd, kPlainButtons, plainness);
    NameLabelAnchor->relativeOffset = {0, title};
    YesAnchor->relativeOffset = {-kButtonSpacing, buttons};
    MoreGameAnchor->relativeOffset = {0, buttons};
    NoAnchor->relativeOffset = {kButtonSpacing, buttons};

    span->relativeSize.y = title - buttons;
    // The span's object needs an `Anchor` of its own, which is not checked.
    span->Object().GetComponent<engine::ui::Anchor>()->relativeOffset.y = (title + buttons) / 2;
}

}  // namespace kestrova
