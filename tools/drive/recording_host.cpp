/*
 * Notes down each call that the game makes to its host, and answers the few methods whose result
 * matters here.
 */
#include "drive/recording_host.h"

#include <chrono>

#include "engine/core/wall_clock.h"

namespace drive {
namespace {

/// Long enough that the game has no splash left to wait for.
constexpr float kSplashShownMilliseconds = 5000;

}  // namespace

engine::Host::Answer RecordingHost::Handle(std::string_view method,
                                           std::span<const Parameter> parameters) {
    // Noted before the method is looked at, so that calls without an answer of their own are
    // listed too.
    calls_.push_back(engine::FormatHostCall(method, parameters));

    if (method == "canShowVelmorAds") return true;
    if (method == "internalGetLeftTime") return kSplashShownMilliseconds;
    if (method == "getServerTime") {
        // The engine's wall clock is used because "skip" moves it; the answer is in whole seconds,
        // rounded down.
        const engine::UtcTime now = engine::WallClock::Get().UtcNow();
        return std::int64_t{
            std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count()};
    }
    return {};
}

}  // namespace drive
