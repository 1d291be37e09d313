#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/ui/font.h"

namespace engine {
class Texture;
}

namespace engine::ui {

/// The one texture that holds the glyphs of all labels, each drawn for the pixels it will cover.
class GlyphSheet {
public:
    /// The last three are in pixels; see `Font::Rasterize`.
    struct Request {
        int fontId = 0;
        char32_t letter = 0;
        float pixelSize = 0;
        float shift = 0;
        float outline = 0;

        friend auto operator<=>(const Request&, const Request&) = default;
    };

    struct Glyph {
        /// Pixels from the pen, y up.
        Rect rect;
        Rect uv;
    };

    /// Has no area for a blank glyph, nor when the sheet is full.
    const Glyph& Get(const Font& font, char32_t letter, float pixelSize, float shift,
                     float outline);
    const std::shared_ptr<Texture>& GetTexture();

    /// Whether a glyph has been refused. It is then time to start afresh.
    bool IsFull() const { return full_; }
    bool CanGrow() const { return side_ < kLargestSide; }
    void StartAfresh(bool larger);

    /// Changes whenever the glyphs handed out so far become void.
    int Edition() const { return edition_; }

private:
    static constexpr int kLargestSide = 4096;

    std::optional<glm::ivec2> FindRoom(const glm::ivec2& size);
    Glyph Store(const Font::Bitmap& bitmap);

    std::map<Request, Glyph> glyphs_;
    std::shared_ptr<Texture> texture_;
    int side_ = 1024;
    int edition_ = 0;
    bool full_ = false;

    /// Glyphs are put in rows from the top left.
    glm::ivec2 cursor_{0};
    int rowHeight_ = 0;
};

}  // namespace engine::ui
