#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/resources/resource.h"

namespace engine::ui {

/// A scalable typeface, loaded from a ".ttf" or ".otf" file.
///
/// Its measures are fractions of the font size and know nothing of pixels, so a text breaks into
/// the same lines in every window.
class Font final : public Resource {
public:
    /// A glyph's coverage, top row first. `corner` leads from the pen to its top left, y up.
    struct Bitmap {
        glm::ivec2 size{0};
        glm::ivec2 corner{0};
        std::vector<std::uint8_t> coverage;
    };

    /// Throws a `DataError` when the file is not a font.
    explicit Font(const ResourceFile& file);
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Never the same for two fonts, even if one is gone.
    int Id() const { return id_; }

    float CapHeight() const { return capHeight_; }
    float WidestDigit() const { return widestDigit_; }
    float Advance(char32_t letter) const;
    float Kerning(char32_t left, char32_t right) const;

    /// `shift` is how far into its pixel the pen stands. With an `outline`, in pixels, the glyph is
    /// that much fatter all round.
    Bitmap Rasterize(char32_t letter, float pixelSize, float shift, float outline) const;

private:
    struct Face;

    std::unique_ptr<Face> face_;
    int id_ = 0;
    float capHeight_ = 0;
    float widestDigit_ = 0;
};

}  // namespace engine::ui
