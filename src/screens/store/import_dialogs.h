#pragma once

#include <chrono>

#include "engine/ui/label.h"
#include "framework/ui/dialog.h"
#include "profile/import_update_manager.h"

namespace kestrova {

/// The gold that brings an ordered part at once: one for each started minute, and never none.
int SpeedUpPrice(std::chrono::microseconds left);

/// Pays that gold, or else opens the gold store and gives false.
bool PayForSpeedUp(int price);

/// Offers a part that has just been ordered at once, for gold or for a video.
///
/// It is opened with the part's name, the price and the seconds of the delivery. Yes means that the
/// part is to be installed now. The order stands already, so any other close is a wait.
class ImportTipDialog final : public Dialog {
public:
    static void Describe(Description<ImportTipDialog>& type);

    void OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) override;
    void OnFrame() override;

    void ClickYes();
    void ClickWaiting() { CloseDialog(); }
    void ClickAdsOk();

    Ref<engine::ui::Label> LabelTitlel;
    Ref<engine::ui::Label> CostLabel;
    Ref<engine::ui::Label> ShowTimeLable;

private:
    void Show(std::chrono::microseconds left, int price);

    int speedCoins = 0;
    engine::UtcTime finishTime;
};

/// Announces a part that has arrived, and leads to it on the bench. It is opened with the order.
class ImportArrives final : public Dialog {
public:
    static void Describe(Description<ImportArrives>& type);

    void OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) override;
    void ClickYes();

    Ref<engine::ui::Label> LabelTitlel;

private:
    ImportUpdateManager::UpdateWeaponInfo currentInfo;
};

}  // namespace kestrova
