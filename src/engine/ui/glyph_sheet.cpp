/*
 * Rasterizes each distinct request once, packs the result in rows into one texture and remembers
 * where it lies. When FindRoom finds no place it sets full_, and new requests get empty glyphs
 * until StartAfresh drops everything. Callers must then fetch all their glyphs again.
 */
#include "engine/ui/glyph_sheet.h"

#include "engine/render/texture.h"

namespace engine::ui {
namespace {

/// Clear pixels all round a glyph, which give a turned label smooth edges.
constexpr int kPadding = 1;

}  // namespace

const GlyphSheet::Glyph& GlyphSheet::Get(const Font& font, char32_t letter, float pixelSize,
                                         float shift, float outline) {
    // Blank and refused glyphs are remembered too, so they aren't rasterized again. Map entries
    // stay put, so the returned reference holds until StartAfresh.
    const auto [entry, isNew] = glyphs_.try_emplace({font.Id(), letter, pixelSize, shift, outline});
    if (isNew) entry->second = Store(font.Rasterize(letter, pixelSize, shift, outline));
    return entry->second;
}

const std::shared_ptr<Texture>& GlyphSheet::GetTexture() {
    if (!texture_) {
        // The pixels are white from the start and only their alpha is written, so filtering at a
        // glyph's rim blends in no dark colour.
        texture_ = std::make_shared<Texture>("Glyphs", Image(side_, side_, kWhite.WithAlpha(0)),
                                             Sampling{.wrap = Wrap::Clamp, .mips = false});
    }
    return texture_;
}

void GlyphSheet::StartAfresh(bool larger) {
    GlyphSheet fresh;
    fresh.side_ = larger ? side_ * 2 : side_;
    fresh.edition_ = edition_ + 1;
    *this = std::move(fresh);
}

std::optional<glm::ivec2> GlyphSheet::FindRoom(const glm::ivec2& size) {
    // On a side of 1024, a glyph 30 wide at 1000 would end at 1030, so it opens a new row below
    // the tallest glyph of the last one.
    if (cursor_.x + size.x > side_) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
    // Once set, this also refuses smaller glyphs that might still fit.
    full_ = full_ || size.x > side_ || cursor_.y + size.y > side_;
    if (full_) return std::nullopt;

    const glm::ivec2 corner = cursor_;
    cursor_.x += size.x;
    rowHeight_ = std::max(rowHeight_, size.y);
    return corner;
}

GlyphSheet::Glyph GlyphSheet::Store(const Font::Bitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    const glm::ivec2 size = bitmap.size + 2 * kPadding;
    const std::optional<glm::ivec2> corner = FindRoom(size);
    if (!corner) return {};

    Image& image = GetTexture()->EditPixels();
    const glm::ivec2 first = *corner + kPadding;
    auto coverage = bitmap.coverage.begin();
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) image.At(first.x + x, first.y + y).a = *coverage++;
    }

    // The bitmap's corner is its top left, so the padded height is taken off: a 10 by 12 glyph
    // with its corner at (1, 12) is padded to 12 by 14 and starts at (0, -1).
    const Vec2 bottomLeft(bitmap.corner.x - kPadding, bitmap.corner.y + kPadding - size.y);
    return {Rect::FromCorners(bottomLeft, bottomLeft + Vec2(size)),
            Rect::FromCorners(Vec2(*corner) / Vec2(side_), Vec2(*corner + size) / Vec2(side_))};
}

}  // namespace engine::ui
