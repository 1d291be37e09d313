#pragma once

#include "framework/core/singleton.h"

namespace kestrova {

/// How capable the device is. A minimum tier is met by that tier and all above it.
enum class PerformanceLevel { Lowest, Low, Medium, Hight };

/// Decides the device's tier, once per run, from its screen and memory.
class PerformanceManager : public Singleton<PerformanceManager> {
public:
    using PerformanceLevel = kestrova::PerformanceLevel;

    static void Init();

    /// Decides on the spot if nobody has yet.
    static PerformanceLevel GetCurrentPerFormanceLevel();

    static PerformanceLevel LevelFor(int width, int height, int systemMb, int graphicsMb);

private:
    static inline PerformanceLevel currentPerformance = PerformanceLevel::Medium;
    static inline bool isInit = false;
};

inline PerformanceLevel DeviceTier() {
    return PerformanceManager::GetCurrentPerFormanceLevel();
}
inline bool IsLowestTier() {
    return DeviceTier() == PerformanceLevel::Lowest;
}

}  // namespace kestrova
