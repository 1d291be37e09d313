/*
 * Draws text and packs labelled pictures into one image. `ContactSheet` only stores its entries
 * until `Compose`, which walks them once to find their corners and the total size, then draws them
 * onto a sheet of that size. Labels are measured and drawn from the same `LetterStarts`, so the
 * room kept for a label matches its text.
 */
#include "forge/core/sheet.h"

#include <stdexcept>
#include <utility>

#include <stb/stb_truetype.h>

#include "engine/core/files.h"
#include "forge/core/color.h"

namespace forge {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf";
constexpr int kLabelHeight = 17;
constexpr int kGap = 6;
/// Lets four pictures of 480 pixels share a row of 1920.
constexpr int kRoomForGaps = 12 * kGap;

/// Where each letter starts, then where the text ends, in pixels.
std::vector<float> LetterStarts(const stbtt_fontinfo& font, std::string_view text, float scale) {
    std::vector<float> starts = {0};
    for (const char letter : text) {
        int advance = 0;
        stbtt_GetCodepointHMetrics(&font, letter, &advance, nullptr);
        starts.push_back(starts.back() + static_cast<float>(advance) * scale);
    }
    return starts;
}

const stbtt_fontinfo& LabelFont() {
    // The font keeps a pointer into these bytes, so they must be set up before it and live as
    // long.
    static const std::string bytes = engine::ReadFile(kFontFile).value_or("");
    static const stbtt_fontinfo font = [] {
        stbtt_fontinfo info{};
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        if (bytes.empty() || stbtt_InitFont(&info, data, 0) == 0) {
            throw std::runtime_error(std::string(kFontFile) + ": cannot be read");
        }
        return info;
    }();
    return font;
}

int LabelWidth(std::string_view label) {
    const float scale = stbtt_ScaleForPixelHeight(&LabelFont(), kLabelHeight);
    return static_cast<int>(LetterStarts(LabelFont(), label, scale).back());
}

}  // namespace

void DrawText(Image& image, std::string_view text, Vec2 corner, float height, Vec4 color) {
    const stbtt_fontinfo& font = LabelFont();
    const float scale = stbtt_ScaleForPixelHeight(&font, height);
    int ascent = 0;
    stbtt_GetFontVMetrics(&font, &ascent, nullptr, nullptr);
    const std::vector<float> starts = LetterStarts(font, text, scale);

    for (std::size_t i = 0; i < text.size(); ++i) {
        glm::ivec2 low;
        glm::ivec2 high;
        stbtt_GetCodepointBitmapBox(&font, text[i], scale, scale, &low.x, &low.y, &high.x, &high.y);
        const glm::ivec2 size = high - low;
        std::vector<unsigned char> coverage(static_cast<std::size_t>(size.x) * size.y);
        stbtt_MakeCodepointBitmap(&font, coverage.data(), size.x, size.y, size.x, scale, scale,
                                  text[i]);

        // `corner` is the top of the line, but letters are placed from the baseline, which lies
        // `ascent` lower.
        const Vec2 pen = corner + Vec2(starts[i], static_cast<float>(ascent) * scale);
        // Rounding the position, not the single advances, keeps errors from adding up along the
        // line.
        const glm::ivec2 first = glm::ivec2(glm::round(pen)) + low;
        // A space has no pixels, so the loop does not run and never divides by its width of 0.
        for (int pixel = 0; pixel < std::ssize(coverage); ++pixel) {
            image.Blend(first.x + pixel % size.x, first.y + pixel / size.x,
                        color * Vec4(1, 1, 1, static_cast<float>(coverage[pixel]) / 255));
        }
    }
}

void ContactSheet::Add(std::string label, Image picture) {
    // Taking the mark also clears it, so one `EndRow` affects one picture.
    entries_.push_back({std::move(label), std::move(picture), std::exchange(isRowEnded_, false)});
}

Image ContactSheet::Compose() const {
    std::vector<glm::ivec2> corners;
    glm::ivec2 next(kGap);
    glm::ivec2 size(kGap);
    for (const Entry& entry : entries_) {
        const int width = std::max(entry.picture.Width(), LabelWidth(entry.label));
        // Twelve pictures 160 wide end at 6 + 11 * 166 + 160 = 1992, which just fits 1920 + 72. A
        // picture wider than the limit gets a row to itself and widens the sheet.
        const bool overflows = next.x + width > width_ + kRoomForGaps;
        if (entry.startsRow || overflows) next = {kGap, size.y};
        corners.push_back(next);
        // A first picture of 480 x 270 with a short label makes this (492, 299), and the next row
        // starts at 299.
        size =
            glm::max(size, next + glm::ivec2(width, entry.picture.Height() + kLabelHeight) + kGap);
        next.x += width + kGap;
    }

    Image sheet(size.x, size.y, Rgba(0x3A4148));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        DrawText(sheet, entries_[i].label, corners[i], kLabelHeight);
        sheet.Draw(entries_[i].picture, corners[i].x, corners[i].y + kLabelHeight);
    }
    return sheet;
}

}  // namespace forge
