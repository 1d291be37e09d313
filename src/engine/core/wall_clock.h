#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace engine {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// The date and time of day: the system's, or a simulated one that follows the frames' real time.
class WallClock : public Service<WallClock> {
public:
    /// With `simulatedStart` the clock reads that at launch, and local time is UTC.
    explicit WallClock(std::optional<UtcTime> simulatedStart) : simulatedStart_(simulatedStart) {}

    UtcTime UtcNow() const;
    LocalTime LocalNow() const;

    /// Moves the clock on, or back, without any frame passing.
    void Skip(double seconds);

private:
    std::optional<UtcTime> simulatedStart_;
    std::chrono::microseconds skipped_{0};
};

/// To the whole second, as in "2026-03-02T10:00:00Z".
std::string FormatUtc(UtcTime time);

/// Accepts only what `FormatUtc` writes.
std::optional<UtcTime> ParseUtc(std::string_view text);

std::chrono::microseconds ToDuration(double seconds);

}  // namespace engine
