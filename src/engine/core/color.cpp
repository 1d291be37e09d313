/*
 * Turns six or eight hexadecimal digits into a colour and yields nothing for other text.
 */
#include "engine/core/color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;

    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing that stops before the end has met a character that is no hex digit.
    if (std::from_chars(text.data(), end, digits, 16).ptr != end) return std::nullopt;
    if (text.size() == 6) return FromHex(digits);
    return FromHex(digits >> 8, static_cast<float>(digits & 255) / 255);
}

}  // namespace engine
