#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forge/core/math.h"

namespace forge {

/// What lies beyond a picture's sides: nothing, or the picture again.
enum class Edges { Clamp, Wrap };

/// A picture in floating point with straight alpha. Row 0 is the top; pixel (x, y) has its center
/// at (x + 0.5, y + 0.5). Values go into the file as they are, clamped to 0..1.
class Image {
public:
    Image() = default;
    Image(int width, int height, Vec4 fill = Vec4(0), Edges edges = Edges::Clamp);

    /// Throws if `bytes` is no picture.
    static Image Decode(std::string_view bytes);
    /// A PNG file, without alpha if every pixel is opaque.
    std::string Encode() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {width_, height_}; }

    /// Coordinates outside the picture are clamped or wrapped.
    Vec4& At(int x, int y) { return pixels_[Slot(x, y)]; }
    const Vec4& At(int x, int y) const { return pixels_[Slot(x, y)]; }
    /// Bilinear, with `uv` in 0..1.
    Vec4 Sample(Vec2 uv) const;

    /// Sets every pixel to `colorAt(uv)`, rows in parallel.
    Image& Fill(const std::function<Vec4(Vec2)>& colorAt);
    /// Lays `color` over one pixel. Like all drawing it is clipped or wrapped at the sides.
    void Blend(int x, int y, Vec4 color);
    /// A smooth, tapering line with round ends, in pixels.
    void Stroke(Vec2 from, Vec2 to, float fromRadius, float toRadius, Vec4 color);
    /// Lays `other` over this picture.
    void Draw(const Image& other, int left, int top);
    /// Replaces pixels, alpha and all.
    void Paste(const Image& other, int left, int top);

    Image Cropped(int left, int top, int width, int height) const;
    Image Resized(int width, int height) const;
    /// A Gaussian blur; `deviation` is in pixels.
    Image Blurred(float deviation) const;
    /// Spreads colour into fully clear pixels, so that filtering leaves no dark fringe.
    Image& Bleed();

private:
    std::size_t Slot(int x, int y) const;
    bool CanDrawAt(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    Edges edges_ = Edges::Clamp;
    std::vector<Vec4> pixels_;
};

}  // namespace forge
