/*
 * Wraps one FreeType face and uses it in two ways: the measures read unscaled font units and
 * divide them by the em, while Rasterize sets a pixel size and draws coverage. The measures
 * therefore don't depend on the size that was last drawn. Even the const methods work on shared
 * state inside the face, so two threads must not use one font at once.
 */
#include "engine/ui/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

namespace engine::ui {
namespace {

// The constant converts to the release function when called, so the pointer stores no deleter. A
// null handle is not released.
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>,
                              std::integral_constant<decltype(Release), Release>>;

/// FreeType counts in sixty-fourths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

// Keeps only the outer border of the stroke, which replaces the glyph and frees the old one. If no
// stroker can be made, the glyph stays as thin as it was.
void Fatten(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker created = nullptr;
    if (FT_Stroker_New(library, &created) != 0) return;
    const Owned<FT_Stroker, FT_Stroker_Done> stroker(created);
    FT_Stroker_Set(created, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    FT_Glyph_StrokeBorder(&glyph, created, /*inside=*/false, /*destroy=*/true);
}

Font::Bitmap CopyOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    Font::Bitmap copy{{source.width, source.rows}, {glyph.left, glyph.top}, {}};
    for (std::ptrdiff_t row = 0; row < copy.size.y; ++row) {
        // Rows are copied singly because the pitch may exceed the width, as with 5 pixels stored
        // in 8 bytes.
        const std::uint8_t* first = source.buffer + row * source.pitch;
        copy.coverage.insert(copy.coverage.end(), first, first + source.width);
    }
    return copy;
}

}  // namespace

// The order of the members matters, as they are destroyed from last to first: the face must go
// before its library, and FreeType reads from the bytes without copying them for as long as the
// face lives.
struct Font::Face {
    std::string bytes;
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> handle;

    FT_UInt Index(char32_t letter) const { return FT_Get_Char_Index(handle.get(), letter); }
    float ToFraction(FT_Pos units) const {
        return static_cast<float>(units) / static_cast<float>(handle->units_per_EM);
    }
};

Font::Font(const ResourceFile& file) : face_(std::make_unique<Face>()) {
    static int lastId = 0;
    id_ = ++lastId;
    face_->bytes = file.bytes;

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0) {
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(face_->bytes.data()),
                           std::ssize(face_->bytes), 0, &face);
    }
    // Both handles get their owners before the check, so that they are released when Fail throws.
    face_->library.reset(library);
    face_->handle.reset(face);
    if (!face || !FT_IS_SCALABLE(face) || FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) != 0) {
        file.Fail("not a scalable font");
    }

    // Reads the H loaded by the check above, so it must precede the digits: measuring may load
    // another glyph into the same slot. A height of 700 in an em of 1000 gives 0.7.
    capHeight_ = face_->ToFraction(face->glyph->metrics.horiBearingY);
    for (char32_t digit = '0'; digit <= '9'; ++digit) {
        widestDigit_ = std::max(widestDigit_, Advance(digit));
    }
}

Font::~Font() = default;

float Font::Advance(char32_t letter) const {
    // Stays 0 if FreeType reports an error, so the letter then takes no width.
    FT_Fixed advance = 0;
    FT_Get_Advance(face_->handle.get(), face_->Index(letter), FT_LOAD_NO_SCALE, &advance);
    return face_->ToFraction(advance);
}

float Font::Kerning(char32_t left, char32_t right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face_->handle.get(), face_->Index(left), face_->Index(right),
                   FT_KERNING_UNSCALED, &kerning);
    return face_->ToFraction(kerning.x);
}

Font::Bitmap Font::Rasterize(char32_t letter, float pixelSize, float shift, float outline) const {
    // Light hinting sharpens the horizontal edges and leaves the widths, hence the layout, alone.
    FT_Face face = face_->handle.get();
    FT_Glyph glyph = nullptr;
    // The size must be set before the letter is loaded. A failure gives an empty bitmap, which the
    // glyph sheet treats as a blank.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 0, 0) != 0 ||
        FT_Load_Char(face, letter, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) Fatten(face_->library.get(), glyph, outline);

    // The shift is applied to the outline before it is rendered: a quarter of a pixel becomes 16
    // sixty-fourths.
    FT_Vector origin{ToFixed(shift), 0};
    const bool drawn =
        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true) == 0;
    // Ownership is taken only now because a successful conversion frees the outline and puts the
    // bitmap in its place, while a failed one leaves the outline. Either is released here.
    const Owned<FT_Glyph, FT_Done_Glyph> owned(glyph);
    return drawn ? CopyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Bitmap();
}

}  // namespace engine::ui
