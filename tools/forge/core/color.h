#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "forge/core/math.h"

/// Colours are plain vectors of display values, which is how the renderer takes them.
namespace forge {

using engine::Color;  // What recipes hold.

/// `Rgb(0x7F583C)`.
inline Vec3 Rgb(std::uint32_t hex) {
    return Color::FromHex(hex).Rgb();
}
inline Vec4 Rgba(std::uint32_t hex, float alpha = 1) {
    return {Rgb(hex), alpha};
}

inline constexpr float kDisplayGamma = 2.2f;
/// Light adds up correctly only once it is linear.
inline Vec3 ToLinear(Vec3 color) {
    return glm::pow(glm::max(color, 0.0f), Vec3(kDisplayGamma));
}

inline float Luminance(Vec3 color) {
    return glm::dot(color, Vec3(0.299f, 0.587f, 0.114f));
}
/// 0 gives grey, 1 the colour itself, more a stronger one.
inline Vec3 WithSaturation(Vec3 color, float saturation) {
    return glm::mix(Vec3(Luminance(color)), color, saturation);
}

inline Vec4 Premultiplied(Vec4 color) {
    return {Vec3(color) * color.a, color.a};
}
inline Vec4 Unpremultiplied(Vec4 color) {
    return color.a > 0 ? Vec4(Vec3(color) / color.a, color.a) : Vec4(0);
}
/// `top` laid over `bottom`.
inline Vec4 Over(Vec4 top, Vec4 bottom) {
    const Vec4 sum = Premultiplied(top) + Premultiplied(bottom) * (1 - top.a);
    return bottom.a >= 1 ? Vec4(Vec3(sum), 1) : Unpremultiplied(sum);
}

}  // namespace forge
