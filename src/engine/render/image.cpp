/*
 * Unpacks PNG bytes into rows of four-channel pixels, packs them again, and samples pictures on
 * the CPU. Unpacking goes through the measuring step first, so that the signature, the ending and
 * the size limit are checked before memory is spent on pixels. Sampling works out two neighbours
 * and a share for each axis, blends along two rows and then between them.
 */
#include "engine/render/image.h"

#include <cstring>
#include <memory>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/data_node.h"
#include "engine/core/files.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

const stbi_uc* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

/// The two pixels that a coordinate falls between along one axis, and the second one's share.
struct Neighbours {
    int first, second;
    float share;
};

Neighbours Between(float coordinate, int size, bool repeats) {
    // Casting NaN or an infinity to int below would be undefined, so both count as 0.
    if (!std::isfinite(coordinate)) coordinate = 0;
    const float inside = repeats ? Repeat(coordinate, 1) : Clamp01(coordinate);
    // Pixel centres lie half a step in. With size 4, coordinate 0.5 gives place 1.5, so pixels 1
    // and 2 share equally.
    const float place = inside * static_cast<float>(size) - 0.5f;
    const int first = static_cast<int>(std::floor(place));
    const auto fit = [&](int index) {
        // The index runs from -1 to size. Adding size first keeps the remainder from being
        // negative: with size 4, -1 becomes 3 and 4 becomes 0.
        return repeats ? (index + size) % size : std::clamp(index, 0, size - 1);
    };
    return {fit(first), fit(first + 1), place - std::floor(place)};
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    const auto byte = [](float value) {
        // Without the clamp, values outside 0..1 would wrap round in the cast. 0.5 gives 127.5,
        // which rounds to 128.
        return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// `Index(0, height_)` is width times height. It reads both members, so they must stay declared
// before `pixels_`.
Image::Image(int width, int height, const Color& fill)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(Index(0, height_), Pixel::From(fill)) {}

glm::ivec2 Image::MeasurePng(std::string_view bytes, std::string_view file) {
    glm::ivec2 size;
    const int length = static_cast<int>(bytes.size());
    // stb_image reads other formats too, so the signature is compared separately.
    if (!bytes.starts_with("\x89PNG") ||
        !stbi_info_from_memory(Unsigned(bytes), length, &size.x, &size.y, nullptr)) {
        throw DataError(fmt::format("{}: not a PNG picture", file));
    }
    // A PNG closes with an IEND chunk, so bytes without that name have lost their end.
    if (bytes.rfind("IEND") == std::string_view::npos) {
        throw DataError(fmt::format("{}: the picture is cut short", file));
    }
    if (size.x > kLargestSide || size.y > kLargestSide) {
        throw DataError(fmt::format("{}: larger than {} pixels a side", file, kLargestSide));
    }
    return size;
}

Image Image::FromPng(std::string_view bytes, std::string_view file) {
    glm::ivec2 size = MeasurePng(bytes, file);
    // Asking for `kChannels` makes stb_image widen grey and RGB pictures to four bytes a pixel,
    // which is the layout of `Pixel`. The pointer frees the buffer even if making the image
    // throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> unpacked(
        stbi_load_from_memory(Unsigned(bytes), static_cast<int>(bytes.size()), &size.x, &size.y,
                              nullptr, kChannels),
        stbi_image_free);
    if (!unpacked) throw DataError(fmt::format("{}: the picture is damaged", file));

    Image image(size.x, size.y);
    const std::span<std::byte> target = std::as_writable_bytes(image.Pixels());
    std::memcpy(target.data(), unpacked.get(), target.size());
    return image;
}

std::string Image::ToPng() const {
    std::string bytes;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    // A stride of 0 tells stb_image_write that the rows follow each other without gaps.
    stbi_write_png_to_func(append, &bytes, width_, height_, kChannels, pixels_.data(), 0);
    return bytes;
}

bool Image::SavePng(const std::filesystem::path& file) const {
    return WriteFile(file, ToPng());
}

Color Image::Sample(const Vec2& uv, Wrap wrap) const {
    // `RepeatU` wraps across but clamps down, hence the two different tests.
    const Neighbours across = Between(uv.x, width_, wrap != Wrap::Clamp);
    const Neighbours down = Between(uv.y, height_, wrap == Wrap::Repeat);
    const auto row = [&](int y) {
        return Lerp(At(across.first, y).ToColor(), At(across.second, y).ToColor(), across.share);
    };
    return Lerp(row(down.first), row(down.second), down.share);
}

// Swaps rows from both ends towards the middle. Of 5 rows, 0 and 4 and then 1 and 3 change places,
// and row 2 stays.
void Image::FlipRows() {
    for (int y = 0; y < height_ / 2; ++y) {
        std::swap_ranges(&At(0, y), &At(0, y) + width_, &At(0, height_ - 1 - y));
    }
}

}  // namespace engine
