#pragma once

#include <algorithm>
#include <chrono>
#include <string>

#include <fmt/format.h>

namespace kestrova {

/// Hours, minutes and seconds, as in "25:04:09". What has run out reads as zeros.
inline std::string FormatCountdown(std::chrono::microseconds left) {
    using std::chrono::seconds;
    const std::chrono::hh_mm_ss time(std::max(std::chrono::floor<seconds>(left), seconds(0)));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

}  // namespace kestrova
