#pragma once

#include <string>

#include "content/data/package_data.h"
#include "engine/core/event.h"
#include "profile/host/analytics_names.h"
#include "profile/host/host_calls.h"
#include "profile/host/products.h"
#include "profile/host/reminders.h"

namespace kestrova {

/// The object to which the host sends its callbacks.
inline constexpr const char* kHostCallbackObject = "GameManger";

/// All of the game manager's dealings with the host: calls, reminders, purchases and callbacks.
class HostBridge : public HostCalls, public Reminders, public AnalyticsNames {
public:
    static void Describe(Description<HostBridge>& type);

    /// Only asks. The goods come with the host's confirmation, if that comes.
    static void Purchase(int id);

    /// The first pack whose name `itemName` contains, whether it is still on offer or not.
    static void AddBuyPackage(std::string_view itemName);
    static void AddBuyPackage(const PackageData& pack);

    /// The host's callbacks.
    void onPurcaseSuccess(const std::string& productId);
    void onVideoCompleted(const std::string& text) { onVideoCompletedA.Raise(text); }
    void onFetchCompleted() { onFetchCompletedA.Raise(); }
    void onVideoStarted() { onVideoStartedA.Raise(); }

    /// Raised with a bought pack's name, just before it is granted.
    static inline engine::Event<std::string_view> onPurcasePackageSuccess;
    static inline engine::Event<const std::string&> onVideoCompletedA;
    static inline engine::Event<> onFetchCompletedA;
    static inline engine::Event<> onVideoStartedA;
};

}  // namespace kestrova
