/*
 * Runs the buttons that offer a rewarded video, and pays out once one has been watched. An enabled
 * button listens to three host events and repaints itself from whether a video is ready; until one
 * is, it also polls the host. A press plays the video or opens the waiting dialog, and records the
 * button in a static shared by all kinds. Completion reaches every enabled button, so the money
 * and speed-up kinds compare themselves with that static before they pay.
 */
#include "profile/host/video_ads_control.h"

#include "engine/core/time.h"
#include "engine/ui/tween.h"
#include "framework/ui/ui_manager.h"
#include "profile/host/host_bridge.h"
#include "profile/host/video_dialogs.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

constexpr double kPollSeconds = 2;

void Open(std::string_view dialog, const Arguments& objects = {}) {
    // Without a UIManager the request is dropped and no dialog opens.
    if (UIManager* manager = UIManager::Instance()) manager->OpenDialog(dialog, {}, {}, objects);
}

}  // namespace

void VideoAdsControl::Describe(Description<VideoAdsControl>& type) {
    type.Field("VideoBkSprite", &VideoAdsControl::VideoBkSprite)
        .Field("VideoIconSprite", &VideoAdsControl::VideoIconSprite);
    type.Method("ClickPlayVideoAds", &VideoAdsControl::ClickPlayVideoAds);
}

void VideoAdsControl::OnEnable() {
    HostBridge::onVideoCompletedA.Add(this, &VideoAdsControl::onVideoCompleted);
    HostBridge::onFetchCompletedA.Add(this, &VideoAdsControl::UpdateVideoButton);
    HostBridge::onVideoStartedA.Add(this, &VideoAdsControl::UpdateVideoButton);
    // Until OnStart has run, the first painting is left to it. A later enable has to repaint here,
    // because the button heard no events while it was disabled.
    if (!isFirst) UpdateVideoButton();
}

void VideoAdsControl::OnStart() {
    isFirst = false;
    UpdateVideoButton();
}

void VideoAdsControl::OnDisable() {
    HostBridge::onVideoCompletedA.RemoveAll(this);
    HostBridge::onFetchCompletedA.RemoveAll(this);
    HostBridge::onVideoStartedA.RemoveAll(this);
}

void VideoAdsControl::OnFrame() {
    const double now = engine::Time::Get().Now();
    // `time` holds when the next poll is due. A poll at 10 s sets it to 12, so frames up to and
    // including 12 s ask nothing.
    if (!isCheck || time >= now) return;
    time = now + kPollSeconds;
    if (HostBridge::CanShowVelmorAds()) {
        // Polling ends with the first video found. A press that finds none turns it on again.
        isCheck = false;
        UpdateVideoButton();
    }
}

void VideoAdsControl::ClickPlayVideoAds() {
    UpdateVideoButton();
    if (HostBridge::CanShowVelmorAds()) {
        HostBridge::ShowVelmorAds();
    } else {
        isCheck = true;
        Open("UIVideoWaitDialog");
    }
    // Set on both branches: the waiting dialog may start the video later without knowing which
    // button asked, and WasPressedLast must still recognise this one.
    videoAdsControl = this;
    HostBridge::FlurrySend(HostBridge::FlurryAdsEvent, "Click", ClickName());
}

void VideoAdsControl::ReportCompleted(std::string_view kind) {
    HostBridge::FlurrySend(HostBridge::FlurryAdsEvent, "Completed", kind);
}

void VideoAdsControl::UpdateVideoButton() {
    const bool isReady = HostBridge::CanShowVelmorAds();
    VideoBkSprite->sprite = isReady ? "BT_Main_3" : "BT_up";
    VideoIconSprite->sprite = isReady ? "ICON_video" : "ICON_video_gray";
    PlayAnim(isReady);
}

void VideoAdsControl::PlayAnim(bool enable) const {
    auto* tweenScale = VideoIconSprite->Object().GetComponent<engine::ui::ScaleTween>();
    if (!tweenScale) return;
    tweenScale->style = engine::ui::Tween::Style::Loop;
    tweenScale->Restart();
    tweenScale->SetEnabled(enable);
}

void VideoAdsMoneyControl::Describe(Description<VideoAdsMoneyControl>& type) {
    using Self = VideoAdsMoneyControl;
    type.Inherit<VideoAdsControl>();
    type.Field("RewardIconSprite", &Self::RewardIconSprite)
        .Field("NumLabel", &Self::NumLabel)
        .Field("type", &Self::type);
}

void VideoAdsMoneyControl::SetCurrentType(int t) {
    type = t;
    // The type decides visibility, amount and icon, so all three are refreshed at once.
    UpdateVideoButton();
}

bool VideoAdsMoneyControl::PaysGold() const {
    // Type 0 pays gold with one use left and cash with none. The gold store pays gold whatever the
    // count, and the cash store never does.
    return type == kGoldStore || (type != kCashStore && PlayerDataManager::GetAdsTimes() > 0);
}

void VideoAdsMoneyControl::UpdateVideoButton() {
    Object().SetActive(type != kGoldStore || PlayerDataManager::GetAdsTimes() > 0);
    VideoAdsControl::UpdateVideoButton();
    NumLabel->text = UIVideoRewardDialog::AmountText(PaysGold());
    RewardIconSprite->sprite = PaysGold() ? "UI_Mainmenu_Goldcoin" : "UI_Mainmenu_cash";
}

void VideoAdsMoneyControl::onVideoCompleted(const std::string&) {
    if (WasPressedLast()) {
        // Read before the allowance is used. With type 0 and one use left, asking afterwards would
        // find none and turn the promised gold into cash.
        const bool paysGold = PaysGold();
        if (type != kCashStore) PlayerDataManager::UseAdsTimes();
        Open("UIVideoRewardDialog",
             {paysGold ? UIVideoRewardDialog::kGold : UIVideoRewardDialog::kCash});
        ReportCompleted("Gold");
    }
    // Done by every money button that hears the event, pressed or not, and before the repaint,
    // which reads the allowance.
    PlayerDataManager::UpdateAdsDataTimes();
    UpdateVideoButton();
    // The video just watched is gone, so the button goes back to polling for the next one.
    isCheck = true;
}

void VideoAdsSpeedUpControl::Describe(Description<VideoAdsSpeedUpControl>& type) {
    type.Inherit<VideoAdsControl>().Field("importTipsDialogTips",
                                          &VideoAdsSpeedUpControl::importTipsDialogTips);
}

void VideoAdsSpeedUpControl::onVideoCompleted(const std::string&) {
    // Without a dialog there is no import to finish, so nothing is sent or reported.
    if (WasPressedLast() && importTipsDialogTips) {
        importTipsDialogTips->Send("ClickAdsOk");
        ReportCompleted("SpeedUp");
    }
    UpdateVideoButton();
}

void VideoAdsSummonerControl::Describe(Description<VideoAdsSummonerControl>& type) {
    type.Inherit<VideoAdsControl>().Field("uiUseSummoner", &VideoAdsSummonerControl::uiUseSummoner);
}

void VideoAdsSummonerControl::onVideoCompleted(const std::string&) {
    Object().SetActive(false);
    if (uiUseSummoner) uiUseSummoner->Send("AdsUse");
    ReportCompleted("Summoner");
}

}  // namespace kestrova
