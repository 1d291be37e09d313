#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Text helpers. None of them depends on the locale.
namespace engine {

std::string_view Trim(std::string_view text);

/// Empty pieces are kept, so n separators give n + 1 pieces. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The number that is all of `text` but for surrounding spaces. Infinity is not a number here.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// The shortest form with at most seven significant digits: "35", "2.5".
std::string FormatNumber(float value);

/// Halves round away from zero, as people expect: 0.25 with one decimal is "0.3".
std::string FormatFixed(float value, int decimals);

/// "1,234,567".
std::string FormatGrouped(std::int64_t value);

/// A fraction as a whole percentage: 0.35 is "35%".
std::string FormatPercent(float fraction);

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

/// A hash map with text keys that can be searched without making a string.
template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

}  // namespace engine
