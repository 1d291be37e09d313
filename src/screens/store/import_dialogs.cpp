/*
 * Runs two dialogs about gear on its way to the player: one counts down to the arrival and sells a
 * speed-up, the other announces the arrival and leads to the upgrade bench. The countdown keeps an
 * absolute finish time and works out the time left and the price anew on each frame, so the price
 * falls as the wait shrinks.
 */
#include "screens/store/import_dialogs.h"

#include <algorithm>

#include "framework/ui/ui_manager.h"
#include "profile/host/host_bridge.h"
#include "profile/stored_value.h"
#include "screens/countdown.h"
#include "screens/currency_store.h"
#include "screens/menus/menu_keys.h"
#include "screens/store/upgrade_bench.h"

namespace kestrova {

// One coin for each whole minute left, plus one: 59 seconds cost 1, 60 seconds 2, and 5 minutes 30
// seconds 6. Time already past still costs 1.
int SpeedUpPrice(std::chrono::microseconds left) {
    return std::max(static_cast<int>(left / std::chrono::minutes(1)), 0) + 1;
}

// The event is sent only when the payment doesn't go through.
bool PayForSpeedUp(int price) {
    if (PayGoldOrOpenStore(price)) return true;
    HostBridge::FlurrySend(HostBridge::FlurryBuyJumpEvent, "gold", "import_speed_up");
    return false;
}

void ImportTipDialog::Describe(Description<ImportTipDialog>& type) {
    type.Inherit<Dialog>()
        .Field("LabelTitlel", &ImportTipDialog::LabelTitlel)
        .Field("CostLabel", &ImportTipDialog::CostLabel)
        .Field("ShowTimeLable", &ImportTipDialog::ShowTimeLable)
        .Method("ClickYes", &ImportTipDialog::ClickYes)
        .Method("ClickWaiting", &ImportTipDialog::ClickWaiting)
        .Method("ClickAdsOk", &ImportTipDialog::ClickAdsOk);
}

void ImportTipDialog::OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) {
    Dialog::OpenDialog(std::move(close), std::move(yes), std::move(no), objects);
    const std::chrono::seconds time(objects.Get<int>(2));
    finishTime = UtcNow() + time;
    LabelTitlel->text = objects.Get<std::string>(0);
    // The price passed in stands only until the next `OnFrame`, which replaces it with
    // `SpeedUpPrice`.
    Show(time, objects.Get<int>(1));
}

void ImportTipDialog::OnFrame() {
    const std::chrono::microseconds left = finishTime - UtcNow();
    if (left.count() >= 0) return Show(left, SpeedUpPrice(left));
    // Once the time has run out, the price is dropped to 0 before the usual path for yes is taken,
    // so waiting to the end costs nothing.
    speedCoins = 0;
    ClickYes();
}

void ImportTipDialog::Show(std::chrono::microseconds left, int price) {
    speedCoins = price;
    CostLabel->text = std::to_string(price);
    ShowTimeLable->text = "ARRIVES IN " + FormatCountdown(left);
}

void ImportTipDialog::ClickYes() {
    // Answers 1 for a speed-up through payment, where `ClickAdsOk` answers 0 without one. The
    // dialog closes even if the payment fails.
    if (PayForSpeedUp(speedCoins)) AnswerYes(1);
    CloseDialog();
}

void ImportTipDialog::ClickAdsOk() {
    AnswerYes(0);
    CloseDialog();
}

void ImportArrives::Describe(Description<ImportArrives>& type) {
    type.Inherit<Dialog>()
        .Field("LabelTitlel", &ImportArrives::LabelTitlel)
        .Method("ClickYes", &ImportArrives::ClickYes);
}

void ImportArrives::OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) {
    Dialog::OpenDialog(std::move(close), std::move(yes), std::move(no), objects);
    // Kept until the click, which needs the table name and index to open the bench on this gear.
    currentInfo = objects.Get<ImportUpdateManager::UpdateWeaponInfo>(0);
    LabelTitlel->text = currentInfo.weaponDisplayName;
}

void ImportArrives::ClickYes() {
    AnswerYes(0);
    CloseDialog();

    // The bench answers the message if it is showing, and the switch is then dropped.
    UIManager::Instance()->CurrentState()->SendMyMessage({"arrive_time_ok", currentInfo});
    GoNextState(menu::kUpgrades,
                {UIWeaponUpgradeObject::kArrival, currentInfo.TableName, currentInfo.Index});
}

}  // namespace kestrova
