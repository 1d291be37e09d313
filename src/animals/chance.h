#pragma once

#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"

namespace kestrova {

/// A span of values to draw from, both ends included.
struct Spread {
    float Draw() const { return engine::Random::Get().Range(from, to); }

    float from = 0;
    float to = 0;
};

/// From 0 up to `count`, which is excluded.
inline int DrawBelow(int count) {
    return engine::Random::Get().Range(0, count);
}

/// Restarts the game's shared generator from the time of day, in ticks of 100 ns.
inline void ReseedFromClock() {
    constexpr std::int64_t kTicksBefore1970 = 621'355'968'000'000'000;
    constexpr std::int64_t kTicksInAMicrosecond = 10;
    const std::int64_t microseconds = engine::WallClock::Get().UtcNow().time_since_epoch().count();
    engine::Random::Get().Reseed(
        static_cast<std::int32_t>(kTicksBefore1970 + microseconds * kTicksInAMicrosecond));
}

}  // namespace kestrova
