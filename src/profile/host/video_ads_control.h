#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// A button that plays a rewarded video. While it is enabled it shows whether there is one, and
/// hears the host say when one has been watched.
class VideoAdsControl : public Component {
public:
    static void Describe(Description<VideoAdsControl>& type);

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Without a video it opens the dialog that waits a little for one.
    void ClickPlayVideoAds();

    Ref<engine::ui::Sprite> VideoBkSprite;

    /// Its scale tween, if it has one, runs while a video is ready.
    Ref<engine::ui::Sprite> VideoIconSprite;

protected:
    /// Every enabled button hears of every video.
    virtual void onVideoCompleted(const std::string& text) = 0;
    virtual void UpdateVideoButton();

    /// What analytics call a press of this kind.
    virtual std::string_view ClickName() const = 0;

    bool WasPressedLast() const { return videoAdsControl == this; }
    static void ReportCompleted(std::string_view kind);

    /// Whether it asks the host every few seconds.
    bool isCheck = true;

private:
    void PlayAnim(bool enable) const;

    static inline Ref<VideoAdsControl> videoAdsControl;
    bool isFirst = true;
    double time = 0;
};

/// Pays gold while the day's allowance lasts, and cash otherwise.
class VideoAdsMoneyControl final : public VideoAdsControl {
public:
    /// In the gold store it is hidden without an allowance; in the cash store it always pays cash.
    static constexpr int kGoldStore = 1;
    static constexpr int kCashStore = 2;

    static void Describe(Description<VideoAdsMoneyControl>& type);

    void SetCurrentType(int t);

    Ref<engine::ui::Sprite> RewardIconSprite;
    Ref<engine::ui::Label> NumLabel;
    int type = 0;

private:
    void onVideoCompleted(const std::string& text) override;
    void UpdateVideoButton() override;
    std::string_view ClickName() const override { return "Gold"; }
    bool PaysGold() const;
};

/// Finishes an import, by calling "ClickAdsOk" on its dialog.
class VideoAdsSpeedUpControl final : public VideoAdsControl {
public:
    static void Describe(Description<VideoAdsSpeedUpControl>& type);

    Ref<SceneObject> importTipsDialogTips;

private:
    void onVideoCompleted(const std::string& text) override;
    std::string_view ClickName() const override { return "SpeedUp"; }
};

/// Continues a lost hunt, by calling "AdsUse" on the screen that offers that.
class VideoAdsSummonerControl final : public VideoAdsControl {
public:
    static void Describe(Description<VideoAdsSummonerControl>& type);

    Ref<SceneObject> uiUseSummoner;

private:
    void onVideoCompleted(const std::string& text) override;
    std::string_view ClickName() const override { return "Summmoer"; }
};

}  // namespace kestrova
