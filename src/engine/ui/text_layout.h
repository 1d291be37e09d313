#pragma once

#include <functional>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/markup.h"

namespace engine::ui {

/// How the letters of a text are set, whatever its box. Sizes are in units.
struct TextSetting {
    float fontSize = 16;
    float minFontSize = 8;

    /// Both are fractions of the font size.
    float tracking = 0;
    float lineHeight = 1.2f;

    /// 0 for any number.
    int maxLines = 0;

    /// Gives all digits one width, so that a running clock stands still.
    bool fixedDigits = false;
};

/// What decides where the letters of a text go.
struct TextRules : TextSetting {
    /// 0 on an axis sets no limit there.
    Vec2 box{0};

    /// The width of an inline sprite, as a fraction of the font size.
    std::function<float(const std::string& sprite)> spriteWidth;
};

/// A text broken into lines at the largest size at which it fits its box.
struct TextLayout {
    struct Place {
        /// Into the letters that were laid out.
        std::size_t index = 0;

        /// From the start of the line.
        float x = 0;
    };

    struct Line {
        std::vector<Place> places;
        float width = 0;
    };

    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size{0};
};

/// Lines break at spaces and at line feeds. A text that is too large even at the smallest size
/// spills over its box rather than lose words.
TextLayout LayOutText(const std::vector<Letter>& letters, const Font& font, const TextRules& rules);

}  // namespace engine::ui
