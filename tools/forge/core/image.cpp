/*
 * Keeps a picture as one row-major array of floating-point pixels, and decodes, draws, filters and
 * encodes it. Access through At ends in Slot, which turns any coordinates into an index by the
 * edge rule. Drawing asks CanDrawAt first, so that what falls beyond a clamped side is dropped
 * instead of piling up on the border pixels. Resizing and blurring run one shared filter twice,
 * once for each direction.
 */
#include "forge/core/image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include <png.h>
#include <stb/stb_image.h>

#include "forge/core/color.h"
#include "forge/core/thread_pool.h"

namespace forge {
namespace {

/// Resamples the rows to `length` pixels through a bell `deviation` source pixels wide and returns
/// them as columns, so that two passes filter both ways. Clear pixels lend no colour.
Image FilterAndTranspose(const Image& source, int length, float deviation, Edges edges) {
    // Width and height trade places here. Each parallel task fills one row of the result, so no
    // two tasks write the same pixel.
    Image result(source.Height(), length, Vec4(0), edges);
    const float scale = static_cast<float>(source.Width()) / static_cast<float>(length);
    // Three deviations to either side hold nearly all of the bell. Halving a width of 100 gives a
    // deviation of 0.84, a reach of 3 and so 7 taps.
    const int reach = static_cast<int>(std::ceil(deviation * 3));
    ParallelFor(length, [&](std::size_t index) {
        const float center = (static_cast<float>(index) + 0.5f) * scale;
        // May be negative near the left side; At then clamps or wraps the tap by the source's edge
        // rule.
        const int first = static_cast<int>(center) - reach;
        std::vector<float> weights;
        float total = 0;
        for (int x = first; x <= first + 2 * reach; ++x) {
            const float offset = (static_cast<float>(x) + 0.5f - center) / deviation;
            total += weights.emplace_back(std::exp(-offset * offset / 2));
        }
        for (int y = 0; y < source.Height(); ++y) {
            Vec4 sum(0);
            for (int tap = 0; tap <= 2 * reach; ++tap) {
                sum += Premultiplied(source.At(first + tap, y)) * weights[tap];
            }
            // Dividing by the sum of the weights keeps a flat area at its value, though the bell
            // is cut off and sampled at whole pixels.
            result.At(y, static_cast<int>(index)) = Unpremultiplied(sum / total);
        }
    });
    return result;
}

}  // namespace

// The cast comes before the multiplication, so the pixel count is not computed in int.
Image::Image(int width, int height, Vec4 fill, Edges edges)
    : width_(width),
      height_(height),
      edges_(edges),
      pixels_(static_cast<std::size_t>(width) * height, fill) {}

Image Image::Decode(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // The pointer frees the decoder's buffer on every way out, also if allocating the image
    // throws. Asking for 4 channels makes each pixel four bytes, whatever the file holds.
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, nullptr, 4),
        stbi_image_free);
    if (!data) throw std::runtime_error("the picture cannot be decoded");

    Image image(width, height);
    const stbi_uc* next = data.get();
    for (Vec4& pixel : image.pixels_) {
        pixel = Vec4(next[0], next[1], next[2], next[3]) / 255.0f;
        next += 4;
    }
    return image;
}

std::string Image::Encode() const {
    // A single pixel with alpha below 1 is enough to keep the fourth channel.
    const int channels =
        std::ranges::all_of(pixels_, [](Vec4 pixel) { return pixel.a >= 1; }) ? 3 : 4;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * channels);
    for (const Vec4& pixel : pixels_) {
        for (int channel = 0; channel < channels; ++channel) {
            // Rounds to the nearest step, so 0.5 becomes 127.5 and then 128; a plain cast would
            // give 127.
            bytes.push_back(static_cast<std::uint8_t>(std::lround(Clamp01(pixel[channel]) * 255)));
        }
    }

    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(width_),
                     .height = static_cast<png_uint_32>(height_),
                     .format = channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA};
    // An upper bound for the file. The write below replaces it with the true length, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string file(size, '\0');
    if (bytes.empty() ||
        png_image_write_to_memory(&header, file.data(), &size, 0, bytes.data(), 0, nullptr) == 0) {
        throw std::runtime_error("the picture cannot be encoded");
    }
    file.resize(size);
    return file;
}

Vec4 Image::Sample(Vec2 uv) const {
    // Pixel centers lie at halves, hence the shift. With a width of 4, u = 0.5 gives 1.5, which
    // mixes pixels 1 and 2 equally. Near a side the index can be -1 or the width, which At
    // resolves.
    const Vec2 place = uv * Size() - 0.5f;
    const glm::ivec2 first(glm::floor(place));
    const Vec2 weight = place - Vec2(first);
    const auto row = [&](int y) { return glm::mix(At(first.x, y), At(first.x + 1, y), weight.x); };
    return glm::mix(row(first.y), row(first.y + 1), weight.y);
}

Image& Image::Fill(const std::function<Vec4(Vec2)>& colorAt) {
    // Calls colorAt from several threads at once, so it must not change shared state without a
    // lock. Each task writes only its own row.
    ParallelFor(height_, [&](std::size_t y) {
        for (int x = 0; x < width_; ++x) {
            pixels_[y * width_ + x] = colorAt((Vec2(x, y) + 0.5f) / Size());
        }
    });
    return *this;
}

void Image::Blend(int x, int y, Vec4 color) {
    if (color.a > 0 && CanDrawAt(x, y)) At(x, y) = Over(color, At(x, y));
}

void Image::Stroke(Vec2 from, Vec2 to, float fromRadius, float toRadius, Vec4 color) {
    // The extra pixel leaves room for the soft rim, which reaches half a pixel beyond the radius.
    const float reach = std::max(fromRadius, toRadius) + 1;
    const glm::ivec2 low(glm::floor(glm::min(from, to) - reach));
    const glm::ivec2 high(glm::ceil(glm::max(from, to) + reach));
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Vec2 center = Vec2(x, y) + 0.5f;
            const float t = ShareAlong(center, from, to);
            // How far the pixel's center lies inside the outline, negative outside. Adding 0.5
            // turns it into coverage: with a radius of 2, a center 2.25 from the line has depth
            // -0.25 and gets a quarter of the alpha.
            const float depth =
                glm::mix(fromRadius, toRadius, t) - glm::distance(center, glm::mix(from, to, t));
            Blend(x, y, Vec4(Vec3(color), color.a * Clamp01(depth + 0.5f)));
        }
    }
}

void Image::Draw(const Image& other, int left, int top) {
    for (int y = 0; y < other.height_; ++y) {
        for (int x = 0; x < other.width_; ++x) Blend(left + x, top + y, other.At(x, y));
    }
}

void Image::Paste(const Image& other, int left, int top) {
    for (int y = 0; y < other.height_; ++y) {
        for (int x = 0; x < other.width_; ++x) {
            if (CanDrawAt(left + x, top + y)) At(left + x, top + y) = other.At(x, y);
        }
    }
}

// An area that reaches past the sides is filled by this picture's edge rule, but the part itself
// always clamps.
Image Image::Cropped(int left, int top, int width, int height) const {
    Image part(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) part.At(x, y) = At(left + x, top + y);
    }
    return part;
}

Image Image::Resized(int width, int height) const {
    constexpr float kSoftness = 0.42f;  // Just enough to keep fine patterns from shimmering.
    // When shrinking, the bell widens with the factor so that no source pixel is skipped; when
    // enlarging, it stays at 0.42 source pixels. The second pass filters the former columns and
    // turns the picture upright again.
    const Vec2 deviation = glm::max(Size() / Vec2(width, height), 1.0f) * kSoftness;
    return FilterAndTranspose(FilterAndTranspose(*this, width, deviation.x, edges_), height,
                              deviation.y, edges_);
}

Image Image::Blurred(float deviation) const {
    // Zero would otherwise be a divisor in the filter.
    if (deviation <= 0) return *this;
    return FilterAndTranspose(FilterAndTranspose(*this, width_, deviation, edges_), height_,
                              deviation, edges_);
}

Image& Image::Bleed() {
    // Ends the recursion: rounding up when halving never gets a side of 1 any smaller.
    if (width_ <= 1 && height_ <= 1) return *this;

    // Clear pixels take their colour from a copy of half the size, which is filled the same way.
    Image coarse((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < height_; ++y) {
        // Sums up to four pixels weighted by alpha, so clear ones add nothing. The sum's alpha may
        // exceed 1, and dividing by it cancels the count.
        for (int x = 0; x < width_; ++x) coarse.At(x / 2, y / 2) += Premultiplied(At(x, y));
    }
    for (Vec4& pixel : coarse.pixels_) pixel = Unpremultiplied(pixel);
    // Must come before the copying below, so that blocks without any colour of their own have
    // received one from farther away.
    coarse.Bleed();
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At(x, y).a <= 0) At(x, y) = Vec4(Vec3(coarse.At(x / 2, y / 2)), 0);
        }
    }
    return *this;
}

std::size_t Image::Slot(int x, int y) const {
    if (edges_ == Edges::Wrap) {
        // The remainder of a negative number is negative in C++, hence the second step: -1 in a
        // width of 4 gives -1, then 3. The picture must not be empty.
        x = (x % width_ + width_) % width_;
        y = (y % height_ + height_) % height_;
    }
    return static_cast<std::size_t>(std::clamp(y, 0, height_ - 1)) * width_ +
           std::clamp(x, 0, width_ - 1);
}

bool Image::CanDrawAt(int x, int y) const {
    return edges_ == Edges::Wrap || (x >= 0 && y >= 0 && x < width_ && y < height_);
}

}  // namespace forge
