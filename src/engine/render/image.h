#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// Eight bits a channel, alpha not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const { return Color::FromVec4(Vec4(r, g, b, a) / 255.0f); }

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

/// What lies beyond a picture's edge. `RepeatU` repeats sideways only, as a panorama does.
enum class Wrap { Repeat, Clamp, RepeatU };

/// A picture in main memory, top row first. It always has at least one pixel.
class Image {
public:
    /// The longest side that a file may have.
    static constexpr int kLargestSide = 8192;

    Image() : Image(1, 1) {}
    Image(int width, int height, const Color& fill = kClear);

    /// Both throw a `DataError` that names `file`. `MeasurePng` unpacks nothing: it checks the
    /// header and that the file is whole.
    static Image FromPng(std::string_view bytes, std::string_view file);
    static glm::ivec2 MeasurePng(std::string_view bytes, std::string_view file);

    std::string ToPng() const;

    /// False when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }
    Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels_[Index(x, y)]; }

    /// Blends the four nearest pixels exactly as the GPU would. v = 0 is the top edge.
    Color Sample(const Vec2& uv, Wrap wrap = Wrap::Clamp) const;

    void FlipRows();

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
