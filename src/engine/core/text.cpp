/*
 * Trims, splits, replaces and recases text, and formats numbers for display. Trim and Split return
 * views, so the caller's text must outlive them. Rounded output goes through RoundScaled, which
 * works on the decimal a reader would see, not on the float's exact binary value.
 */
#include "engine/core/text.h"

#include <fmt/format.h>

namespace engine {
namespace {

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result) {
        // Only the 26 unaccented letters shift; other bytes, including those of multi-byte
        // characters, pass through unchanged.
        if (letter >= from && letter <= from + ('z' - 'a')) {
            letter = static_cast<char>(letter - from + to);
        }
    }
    return result;
}

/// Rounds the decimal number that `value` stands for: as a float, 0.35 is a little less than that.
double RoundScaled(float value, double scale) {
    // With one decimal, 0.35 scales to 3.5 and rounds to 4, where the raw float would give 3.
    // Infinity and NaN do not parse, so they count as 0.
    const double decimal = ParseNumber<double>(FormatNumber(value)).value_or(0);
    // Makes up for the product falling just short of a half: 1.005 * 100 is slightly under 100.5
    // in doubles, yet must round to 101.
    constexpr double kNudge = 1 + 1e-12;
    return std::round(decimal * scale * kNudge) + 0.0;  // Adding zero turns -0 into 0.
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` is found at once and removes nothing, so the loop would never end.
    if (from.empty()) return result.append(text);
    for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string FormatNumber(float value) {
    // Adding zero keeps -0 from printing as "-0".
    return fmt::format("{:.7g}", value + 0.0f);
}

std::string FormatFixed(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return fmt::format("{:.{}f}", RoundScaled(value, scale) / scale, decimals);
}

std::string FormatGrouped(std::int64_t value) {
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so earlier insertions do not move later ones: "1234567" gets commas at
    // 4, then 1. Counting from `firstDigit` keeps -123 from becoming "-,123".
    for (std::size_t at = text.size(); at > firstDigit + 3;) text.insert(at -= 3, 1, ',');
    return text;
}

std::string FormatPercent(float fraction) {
    return fmt::format("{:.0f}%", RoundScaled(fraction, 100));
}

}  // namespace engine
