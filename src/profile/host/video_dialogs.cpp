/*
 * Holds the two dialogs around a rewarded video: one credits and shows the reward, the other waits
 * for a video to become ready. The reward dialog takes gold or cash from its first argument and
 * changes the wallet while opening. The waiting dialog asks the host at intervals from its frame
 * handler until a video comes or its deadline passes. Both end through ClickYes, which answers 0
 * and closes.
 */
#include "profile/host/video_dialogs.h"

#include "engine/core/time.h"
#include "profile/host/host_calls.h"
#include "profile/wallet.h"

namespace kestrova {
namespace {

constexpr double kWaitSeconds = 5;
constexpr double kAskSeconds = 0.5;

}  // namespace

void UIVideoRewardDialog::Describe(Description<UIVideoRewardDialog>& type) {
    type.Inherit<Dialog>().Method("ClickYes", &UIVideoRewardDialog::ClickYes);
    type.Field("NumLabel", &UIVideoRewardDialog::NumLabel)
        .Field("IconSprite", &UIVideoRewardDialog::IconSprite);
}

std::string UIVideoRewardDialog::AmountText(bool isGold) {
    return fmt::format("x{}", isGold ? Wallet::adsRewardGold : Wallet::adsRewardMoney);
}

void UIVideoRewardDialog::OpenDialog(Closer close, Answer yes, Answer no,
                                     const Arguments& objects) {
    Dialog::OpenDialog(std::move(close), std::move(yes), std::move(no), objects);
    const bool isGold = objects.Get<int>(0) == kGold;
    // Any argument other than kGold pays cash. The amounts are the ones AmountText prints, so
    // label and credit agree.
    if (isGold) {
        Wallet::AddConisTwo(Wallet::adsRewardGold);
    } else {
        Wallet::AddCoinsOne(Wallet::adsRewardMoney);
    }
    NumLabel->text = AmountText(isGold);
    IconSprite->sprite = isGold ? "UI_LotteryIcon_Coins" : "UI_LotteryIcon_Cash";
    IconSprite->UseNativeSize();
}

void UIVideoRewardDialog::ClickYes() {
    AnswerYes(0);
    CloseDialog();
}

void UIVideoWaitDialog::Describe(Description<UIVideoWaitDialog>& type) {
    type.Inherit<Dialog>().Method("ClickYes", &UIVideoWaitDialog::ClickYes);
}

void UIVideoWaitDialog::OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) {
    Dialog::OpenDialog(std::move(close), std::move(yes), std::move(no), objects);
    time = engine::Time::Get().RealNow();
    // Opened at 100 s, it first asks at 100.5 and gives up after 105.
    time1 = time + kWaitSeconds;
}

void UIVideoWaitDialog::OnFrame() {
    const double now = engine::Time::Get().RealNow();
    // The deadline is tested first, so past it no video is started, even if one has just come.
    if (now > time1) return ClickYes();
    if (now - time < kAskSeconds) return;

    time = now;
    if (HostCalls::CanShowVelmorAds()) {
        ClickYes();
        HostCalls::ShowVelmorAds();
    }
}

void UIVideoWaitDialog::ClickYes() {
    AnswerYes(0);
    CloseDialog();
}

}  // namespace kestrova
