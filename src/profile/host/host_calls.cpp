/*
 * Passes the game's requests to the host by method name. Tell sends a request without an answer,
 * and Ask returns the host's answer or a given fallback, both after the same HasHost check. Calls
 * that show advertisements also check ShowsAds, so a purchase that removes them takes effect at
 * the next call.
 */
#include "profile/host/host_calls.h"

#include "engine/core/system.h"
#include "engine/platform/host.h"
#include "profile/one_time_flags.h"
#include "profile/wallet.h"

namespace kestrova {
namespace {

// In milliseconds, as is the host's answer in WaitTime. A float keeps the fraction when that is
// turned into seconds.
constexpr float kSplashMilliseconds = 5000;

// A development build acts as if it had no host even where one exists, so its purchases, analytics
// and server time do nothing.
bool HasHost() {
    return engine::Host::Exists() && !engine::System::Get().Info().isDevelopmentBuild;
}

template <class... Args>
void Tell(std::string_view method, const Args&... args) {
    if (HasHost()) engine::Host::Get().Call(method, args...);
}

// The type of the fallback chooses the type asked of the host, so callers name it where the
// literal alone would give another, as with -1 for a 64-bit time.
template <class Result>
Result Ask(std::string_view method, Result withoutHost) {
    return HasHost() ? engine::Host::Get().Call<Result>(method) : withoutHost;
}

bool ShowsAds() {
    return !Wallet::ReadAddFree();
}

}  // namespace

void HostCalls::InitPlatform() {
    CreateBilling();
}

void HostCalls::CreateBilling() {
    Tell("internalStartBilling");
}

void HostCalls::RequestPurchase(int id) {
    Tell("purchase", id);
}

void HostCalls::showFeatureView(int pos) {
    if (!OneTimeFlags::GetShowFiveStarState(0) && ShowsAds()) Tell("internalShowFeatureView", pos);
}

void HostCalls::DisableFeatureView() {
    // Not held back by ShowsAds: the purchase handler removes advertisements first and then calls
    // this, and a check would leave the banner up.
    Tell("internalHideFeatureView");
}

void HostCalls::ShowFullScreen() {
    // The start-up screen goes away even when advertisements have been removed and nothing follows
    // it.
    HideFakeLoading();
    ShowGameInFullScreen();
}

void HostCalls::ShowGameInFullScreen() {
    if (ShowsAds()) Tell("interalShowFullScreen");
}

void HostCalls::ShowFullScreenExit() {
    if (ShowsAds()) Tell("interalShowFullScreenExit");
}

void HostCalls::DisableFullScreenExit() {
    Tell("internalHideFullScreenSmall");
}

bool HostCalls::IsFulScreenSmallReady() {
    // Once advertisements are removed, the answer is false without asking the host.
    return ShowsAds() && Ask("internalIsFulScreenSmallReady", false);
}

bool HostCalls::IsFullScreenSmallShowing() {
    return ShowsAds() && Ask("internalIsFullScreenSmallShowing", false);
}

bool HostCalls::CanShowVelmorAds() {
    return Ask("canShowVelmorAds", false);
}

void HostCalls::ShowVelmorAds() {
    Tell("internalShowVelmorAds");
}

void HostCalls::DirectToMoreGame() {
    Tell("internalMoreGames");
}

void HostCalls::DirectToMarket() {
    Tell("internalDirectToMarket");
}

void HostCalls::Toatast(std::string_view text) {
    // The view is copied into a string that owns its text before it goes to the host.
    Tell("internalShowTotal", std::string(text));
}

void HostCalls::HideFakeLoading() {
    Tell("internalHideFakeLoading");
}

float HostCalls::WaitTime() {
    HideFakeLoading();
    // The order matters: the first-start mark is used up only when advertisements show and there
    // is a host. A splash that has run 1500 ms leaves 3.5 seconds, and one past 5000 ms leaves 0.
    if (!ShowsAds() || !HasHost() || !std::exchange(isFistStart, false)) return 0;

    // Despite its name, the host answers with how long the splash has been showing.
    return std::max((kSplashMilliseconds - Ask("internalGetLeftTime", 0.0f)) / 1000, 0.0f);
}

std::int64_t HostCalls::GetServerTime() {
    // The -1 fallback is negative, which Calendar takes as no server time.
    return Ask<std::int64_t>("getServerTime", -1);
}

std::int64_t HostCalls::GetElapsedRealTime() {
    return Ask<std::int64_t>("getElapsedRealTime", -1);
}

std::string HostCalls::GetDeviceName() {
    return Ask<std::string>("getModel", "");
}

void HostCalls::SetNotification(int id, std::int64_t delay, std::string_view title,
                                std::string_view message) {
    Tell("SetNotification", id, delay, std::string(title), std::string(message));
}

void HostCalls::ClearNotification(int id) {
    Tell("CancelNotification", id);
}

void HostCalls::FlurrySend(std::string_view event) {
    Tell("flurrySend", std::string(event));
}

void HostCalls::FlurrySend(std::string_view title, std::string_view name, std::string_view value) {
    Tell("flurrySendMap", std::string(title), std::string(name), std::string(value));
}

}  // namespace kestrova
