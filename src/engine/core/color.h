/*
 * Holds a colour as four floats and does its arithmetic by converting to Vec4 and back. The
 * conversions copy the channels as they are, without clamping them to 0..1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// A colour as the screen shows it, channels 0..1, alpha not premultiplied. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1) {
        // Bits above the lowest 24 are ignored. For 0xFF8000 the shifts by 16, 8 and 0 give 255,
        // 128 and 0, so the channels become 1, about 0.502 and 0.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 255); };
        return {channel(16) / 255, channel(8) / 255, channel(0) / 255, alpha};
    }
    static constexpr Color FromVec4(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

    /// Reads "RRGGBB" or "RRGGBBAA", with or without a leading "#".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Vec3 Rgb() const { return {r, g, b}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Compares the floats exactly, so colours that differ only by rounding are unequal.
    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend Color operator+(Color x, Color y) { return FromVec4(x.ToVec4() + y.ToVec4()); }
    friend Color operator-(Color x, Color y) { return FromVec4(x.ToVec4() - y.ToVec4()); }
    friend Color operator*(Color x, Color y) { return FromVec4(x.ToVec4() * y.ToVec4()); }
    friend Color operator*(Color x, float factor) { return FromVec4(x.ToVec4() * factor); }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
