/*
 * Wraps the common dialog with a sound and analytics, and on a yes records the choice and opens
 * the store page.
 */
#include "profile/host/rate_us_dialog.h"

#include "profile/audio_manager.h"
#include "profile/host/host_bridge.h"
#include "profile/one_time_flags.h"

namespace kestrova {

void RateUsDialog::Describe(Description<RateUsDialog>& type) {
    type.Inherit<Dialog>();
    type.Method("ClickOk", &RateUsDialog::ClickOk)
        .Method("ClickCancel", &RateUsDialog::ClickCancel);
}

void RateUsDialog::OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) {
    // The arguments are moved into the base dialog, so nothing after this line may use them.
    Dialog::OpenDialog(std::move(close), std::move(yes), std::move(no), objects);
    HostBridge::FlurrySend(HostBridge::FlurryRateTips);
    Sounds().PlaySound(AudioManager::UILevelup);
}

void RateUsDialog::ClickOk() {
    AnswerYes(0);
    CloseDialog();
    // Recorded before the host is told to leave for the store.
    OneTimeFlags::SetShowFiveStarState(1);
    HostBridge::DirectToMarket();
    HostBridge::FlurrySend(HostBridge::FlurryRateClick);
}

void RateUsDialog::ClickCancel() {
    // A refusal leaves the stored rating state as it was.
    AnswerNo(0);
    CloseDialog();
}

}  // namespace kestrova
