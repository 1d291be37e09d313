#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine::ui {

/// Texts that stand for pictures, such as ":)", and the sprite for each.
using Symbols = std::map<std::string, std::string>;

/// One letter or inline picture of a label's text.
struct Letter {
    /// 0 for a picture.
    char32_t code = 0;
    std::string sprite;

    /// Replaces the label's colour.
    std::optional<Color> color;

    /// What is read back for it: the letter or the symbol as it was written. Points into the text.
    std::string_view plain;
};

/// Reads UTF-8 with these tags; any other bracket is just a bracket.
///
///     [RRGGBB] ... [-]    a colour; they nest
///     [glyph=NAME]        a sprite in the colour of the text
///     [sprite=NAME]       a sprite in its own colours, as symbols are
std::vector<Letter> ParseMarkup(std::string_view text, const Symbols& symbols);

}  // namespace engine::ui
