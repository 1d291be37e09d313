/*
 * Runs two dialogs about a pack: one that offers it for money and one that shows it once bought.
 * Both copy the pack they are opened with and fill their picture and texts through the same
 * helper. The offer also counts down to the pack's end, if it has one. Its buttons answer and
 * close the dialog first, and act on the pack afterwards from a local copy.
 */
#include "screens/store/offer_dialogs.h"

#include "profile/host/host_bridge.h"
#include "screens/store/pack_offer.h"

namespace kestrova {
namespace {

/// The pack that a dialog was opened with, or an empty one, which a log line names.
PackageData PackOf(const Arguments& objects, std::string_view dialog) {
    // The result is a copy, so the dialog does not depend on how long the opener keeps its pack.
    const auto* pack = objects.Get<const PackageData*>(0);
    if (pack) return *pack;
    Log::Error("The dialog {} was opened without a pack", dialog);
    return {};
}

void ShowPack(const PackageData& pack, engine::ui::Picture& picture, engine::ui::Label* title,
              engine::ui::Label* contents) {
    PackOffer::ShowPicture(picture, pack);
    if (title) title->text = pack.packageName;
    if (contents) contents->text = PackOffer::Contents(pack);
}

}  // namespace

void SpecialDialog::Describe(Description<SpecialDialog>& type) {
    type.Inherit<Dialog>()
        .Field("LimitTimeLabel", &SpecialDialog::LimitTimeLabel)
        .Field("UIbuttonValuelabel", &SpecialDialog::UIbuttonValuelabel)
        .Field("showTexture", &SpecialDialog::showTexture)
        .Field("packTitleLabel", &SpecialDialog::packTitleLabel)
        .Field("contentsLabel", &SpecialDialog::contentsLabel)
        .Field("viewButton", &SpecialDialog::viewButton)
        .Method("ClickView", &SpecialDialog::ClickView)
        .Method("ClickCancel", &SpecialDialog::ClickCancel)
        .Method("ClickOk", &SpecialDialog::ClickOk);
}

void SpecialDialog::OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) {
    Dialog::OpenDialog(std::move(close), std::move(yes), std::move(no), objects);
    // The event below sends the name of the stored pack, so the pack has to be stored first.
    InitDialog(PackOf(objects, Object().name));
    HostBridge::FlurrySend(HostBridge::FlurryIapEvents, HostBridge::FlurrySpecialOfferDialogShow,
                           currentPackageData.packageName);
}

void SpecialDialog::InitDialog(const PackageData& packageData) {
    // The reference is bound to the member just assigned and not to the argument, so what follows
    // reads the dialog's own copy.
    const PackageData& pack = currentPackageData = packageData;
    ShowPack(pack, *showTexture, packTitleLabel, contentsLabel);
    UIbuttonValuelabel->text = PackOffer::Dollars(pack.dollarCost);
    if (viewButton) viewButton->SetActive(!pack.weaponName.empty());
    finishTime = PackOffer::EndOf(pack);
    // A pack without an end has its time label switched off, though ShowTimeLeft is still called
    // with the empty time, here and on each frame.
    LimitTimeLabel->SetEnabled(finishTime.has_value());
    PackOffer::ShowTimeLeft(*LimitTimeLabel, finishTime);
}

void SpecialDialog::OnFrame() {
    PackOffer::ShowTimeLeft(*LimitTimeLabel, finishTime);
}

void SpecialDialog::ClickView() {
    if (currentPackageData.weaponName.empty()) return;
    // ClickCancel closes the dialog for good, and its members go with it; the local copy is what
    // the store is opened with.
    const PackageData pack = currentPackageData;
    ClickCancel();
    PackOffer::ShowWeapon(pack);
}

void SpecialDialog::ClickCancel() {
    // The answer has to be given before the close, after which the dialog is being destroyed.
    AnswerNo(0);
    CloseDialog();
}

void SpecialDialog::ClickOk() {
    // Copied for the same reason as in ClickView: the purchase and the event come after the close.
    const PackageData pack = currentPackageData;
    AnswerYes(0);
    CloseDialog();
    // By now the dialog has answered yes and closed. A price of 0 or less ends the click here,
    // with neither a purchase nor an event.
    if (pack.dollarCost <= 0) return;
    PackOffer::BuyForMoney(pack);
    HostBridge::FlurrySend(HostBridge::FlurryIapEvents, HostBridge::FlurrySpecialOfferDialogClick,
                           pack.packageName);
}

void BuyItemObject::Describe(Description<BuyItemObject>& type) {
    type.Inherit<Dialog>()
        .Field("showTexture", &BuyItemObject::showTexture)
        .Field("packTitleLabel", &BuyItemObject::packTitleLabel)
        .Field("contentsLabel", &BuyItemObject::contentsLabel)
        .Method("ClickOk", &BuyItemObject::ClickOk);
}

void BuyItemObject::OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) {
    Dialog::OpenDialog(std::move(close), std::move(yes), std::move(no), objects);
    currentPackageData = PackOf(objects, Object().name);
    ShowPack(currentPackageData, *showTexture, packTitleLabel, contentsLabel);
}

void BuyItemObject::ClickOk() {
    // The pack is already bought, so this click just passes on the answer and closes.
    AnswerYes(0);
    CloseDialog();
}

}  // namespace kestrova
