/*
 * Shows either a full pass or an offer to refill it. Opening writes the price once, while the
 * choice of face and the countdown are worked out again each frame from the profile, so the offer
 * turns into the full face by itself when enough points fall due. A paid refill ends in the yes
 * answer; a failed payment goes the way of a cancel and then on to the gold menu.
 */
#include "screens/menus/hunting_pass_dialog.h"

#include "profile/host/host_bridge.h"
#include "profile/player_data_manager.h"
#include "screens/countdown.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;

void Report(std::string_view name) {
    HostBridge::FlurrySend(HostBridge::FlurryEnergyEvents, name,
                           std::to_string(Profile::GetPlayerLevel()));
}

}  // namespace

void HuntingPassDialog::Describe(Description<HuntingPassDialog>& type) {
    type.Inherit<Dialog>()
        .Field("PassFullObject", &HuntingPassDialog::PassFullObject)
        .Field("PassRefillObject", &HuntingPassDialog::PassRefillObject)
        .Field("RefillPriceLabel", &HuntingPassDialog::RefillPriceLabel)
        .Field("RefillTimeLabel", &HuntingPassDialog::RefillTimeLabel)
        .Method("ClickYes", &HuntingPassDialog::ClickYes)
        .Method("ClickCancel", &HuntingPassDialog::ClickCancel);
}

void HuntingPassDialog::OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) {
    Log::Info("open hunting pass dialog");
    Dialog::OpenDialog(std::move(close), std::move(yes), std::move(no), objects);
    RefillPriceLabel->text = std::to_string(Profile::huntingPassRefillPrice);
    ShowFace();
    Log::Info("show {}", Profile::isFullEnergy() ? "passfullobject" : "passrefillobject");
}

void HuntingPassDialog::ShowFace() {
    // Over the pause screen there is no top bar to add the points that fall due.
    Profile::UpdatePlayerEnergy();

    const bool isFull = Profile::isFullEnergy();
    PassFullObject->SetActive(isFull);
    PassRefillObject->SetActive(!isFull);
    // The countdown is written only for the face that shows it; a full pass leaves the old text in
    // the hidden label.
    if (!isFull) RefillTimeLabel->text = FormatCountdown(Profile::NextRecodeDataTime() - UtcNow());
}

void HuntingPassDialog::ClickYes() {
    // A negative result means the payment failed, and its size is passed to the gold menu as a
    // positive number: -30 becomes the argument 30.
    const int result = Profile::UseCoinsTwo(Profile::huntingPassRefillPrice);
    Report(HostBridge::FlurryClickBuyEnergy);
    if (result < 0) {
        ClickCancel();
        GoNextState("UIGoldMenu", {-result});
        HostBridge::FlurrySend(HostBridge::FlurryBuyJumpEvent, "gold", "hunting_pass");
        return;
    }

    // Filled before the answer goes out, so whoever handles the yes already finds the refill in
    // the profile.
    Profile::AddFullEnergy();
    CloseDialog();
    AnswerYes(1);
    Report(HostBridge::FlurryBuyOkEnergy);
}

void HuntingPassDialog::ClickCancel() {
    AnswerNo(0);
    CloseDialog();
}

}  // namespace kestrova
