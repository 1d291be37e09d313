#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrova {

/// The game's calls to its host. Without a host each is skipped, and gives false, -1, 0 or nothing.
class HostCalls {
public:
    /// Takes the host, if there is one and this is no development build, and starts its billing.
    static void InitPlatform();
    static void CreateBilling();

    /// The banner. It shows only after the first offer to rate the game, and like every other
    /// advertisement never once a purchase has removed them.
    static void showFeatureView(int pos = 0);
    static void DisableFeatureView();

    static void ShowFullScreen();
    static void ShowGameInFullScreen();
    static void ShowFullScreenExit();
    static void DisableFullScreenExit();
    static bool IsFulScreenSmallReady();
    static bool IsFullScreenSmallShowing();

    /// Rewarded videos.
    static bool CanShowVelmorAds();
    static void ShowVelmorAds();

    static void DirectToMoreGame();
    static void DirectToMarket();
    static void Toatast(std::string_view text);

    /// Hides the host's own start-up screen.
    static void HideFakeLoading();

    /// The same, and gives the seconds that the splash still has to run; 0 after the first time.
    static float WaitTime();

    /// In seconds; negative when it is not known.
    static std::int64_t GetServerTime();
    static std::int64_t GetElapsedRealTime();
    static std::string GetDeviceName();

    /// `delay` is in milliseconds.
    static void SetNotification(int id, std::int64_t delay, std::string_view title,
                                std::string_view message);

    /// Removes every reminder whose id is below `id`.
    static void ClearNotification(int id);

    /// Analytics.
    static void FlurrySend(std::string_view event);
    static void FlurrySend(std::string_view title, std::string_view name, std::string_view value);

protected:
    static void RequestPurchase(int id);

private:
    static inline bool isFistStart = true;
};

}  // namespace kestrova
