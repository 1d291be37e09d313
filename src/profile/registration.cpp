/*
 * Adds the profile's component types to the engine's registry, each under a string equal to its
 * class name. Renaming a class does not change its string, so the two have to be kept in step by
 * hand.
 */
#include "profile/registration.h"

#include "profile/audio_manager.h"
#include "profile/host/rate_us_dialog.h"
#include "profile/host/video_ads_control.h"
#include "profile/host/video_dialogs.h"

namespace kestrova {

void RegisterProfileComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Add<AudioManager>("AudioManager");
    registry.Add<RateUsDialog>("RateUsDialog");
    registry.Add<UIVideoRewardDialog>("UIVideoRewardDialog");
    registry.Add<UIVideoWaitDialog>("UIVideoWaitDialog");
    registry.Add<VideoAdsMoneyControl>("VideoAdsMoneyControl");
    registry.Add<VideoAdsSpeedUpControl>("VideoAdsSpeedUpControl");
    registry.Add<VideoAdsSummonerControl>("VideoAdsSummonerControl");
}

}  // namespace kestrova
