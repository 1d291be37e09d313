/*
 * Sorts the device into a tier by screen and memory, and applies the result once per run. `Init`
 * stores the tier, logs it, lets the services adapt to it and reports it if the stored flag is
 * still 0. Asking for the tier runs `Init` first, so callers need no order of their own.
 */
#include "framework/core/performance_manager.h"

#include "engine/core/screen.h"
#include "engine/core/system.h"
#include "engine/storage/preferences.h"
#include "framework/services.h"

namespace kestrova {
namespace {

constexpr std::string_view kReportedKey = "send_ok";

}  // namespace

// Small screens are judged first, which caps them: 320 by 240 with 512 + 256 MB gives `Low`,
// though 768 MB would otherwise give `Medium`.
PerformanceLevel PerformanceManager::LevelFor(int width, int height, int systemMb, int graphicsMb) {
    using enum kestrova::PerformanceLevel;
    const int totalMb = systemMb + graphicsMb;

    if (width <= 321 && height <= 240) return systemMb >= 350 && graphicsMb >= 140 ? Low : Lowest;
    if (width <= 481 && height <= 320) {
        // Here graphics memory alone can decide, however much system memory there is.
        if (graphicsMb <= 64) return Lowest;
        return totalMb <= 512 ? Low : Medium;
    }

    // Exactly one gigabyte is enough for the top tier only on a large screen.
    const int mostForMedium = width <= 900 && height <= 499 ? 1024 : 1023;
    if (totalMb <= 256) return Lowest;
    if (totalMb <= 512) return Low;
    // With 1024 MB in total, an 800 by 480 screen gets `Medium` and a 1280 by 720 one `Hight`.
    return totalMb <= mostForMedium ? Medium : Hight;
}

void PerformanceManager::Init() {
    // Set first: the profile reads the tier back from inside this call.
    if (std::exchange(isInit, true)) return;

    const engine::Screen& screen = engine::Screen::Get();
    const engine::SystemInfo& system = engine::System::Get().Info();
    // Must be stored before the services are called; until then a read gives the initial `Medium`.
    currentPerformance =
        LevelFor(screen.Width(), screen.Height(), system.systemMemoryMb, system.graphicsMemoryMb);
    const std::string_view name = engine::EnumName(currentPerformance);
    Log::Info("{}", name);

    FrameworkServices& services = FrameworkServices::Get();
    services.InitPerformanceParm();
    if (currentPerformance == PerformanceLevel::Lowest) services.SetShowFiveStarState(0);

    engine::Preferences& preferences = engine::Preferences::Get();
    if (preferences.GetInt(kReportedKey) == 0) {
        services.FlurrySend("PerformanceEvent", "Level", name);
        preferences.SetInt(kReportedKey, 1);
    }
}

PerformanceLevel PerformanceManager::GetCurrentPerFormanceLevel() {
    Init();
    return currentPerformance;
}

}  // namespace kestrova
