/*
 * Gives the current time as UTC or local time, and turns times into text and back. Both readings
 * go through `UtcNow`, which takes the system's clock or a simulated start plus the frames' real
 * time, then adds what `Skip` has piled up. `ParseUtc` leans on `FormatUtc` to check its own
 * result.
 */
#include "engine/core/wall_clock.h"

#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/core/time.h"

namespace engine {

namespace chrono = std::chrono;

UtcTime WallClock::UtcNow() const {
    if (simulatedStart_) return *simulatedStart_ + ToDuration(Time::Get().RealNow()) + skipped_;
    return chrono::floor<chrono::microseconds>(chrono::system_clock::now()) + skipped_;
}

LocalTime WallClock::LocalNow() const {
    const UtcTime now = UtcNow();
    // Stays zero for a simulated clock, so its offset is zero and local time equals UTC.
    std::tm fields{};
    if (!simulatedStart_) {
        // The offset is looked up for the skipped time, so a skip into summer time changes it too.
        const std::time_t seconds = chrono::system_clock::to_time_t(now);
        localtime_r(&seconds, &fields);
    }
    return LocalTime(now.time_since_epoch() + chrono::seconds(fields.tm_gmtoff));
}

void WallClock::Skip(double seconds) {
    skipped_ += ToDuration(seconds);
}

std::string FormatUtc(UtcTime time) {
    // Floor goes towards the past, so a time before 1970 still has a time of day that is not
    // negative.
    const auto day = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss<chrono::seconds> clock(chrono::floor<chrono::seconds>(time - day));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", int{date.year()},
                       unsigned{date.month()}, unsigned{date.day()}, clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::optional<UtcTime> ParseUtc(std::string_view text) {
    if (text.size() != std::string_view("2026-03-02T10:00:00Z").size()) return std::nullopt;
    const auto field = [text](std::size_t at, std::size_t digits) {
        return ParseNumber<int>(text.substr(at, digits)).value_or(0);
    };
    const chrono::year_month_day date = chrono::year(field(0, 4)) / field(5, 2) / field(8, 2);
    if (!date.ok()) return std::nullopt;
    // Hour 25 passes here and rolls over to 01 on the next day, so the text no longer matches.
    const UtcTime time = chrono::sys_days(date) + chrono::hours(field(11, 2)) +
                         chrono::minutes(field(14, 2)) + chrono::seconds(field(17, 2));

    // Writing it out again exposes stray characters and fields out of range.
    if (FormatUtc(time) != text) return std::nullopt;
    return time;
}

chrono::microseconds ToDuration(double seconds) {
    return chrono::microseconds(std::llround(seconds * 1e6));
}

}  // namespace engine
