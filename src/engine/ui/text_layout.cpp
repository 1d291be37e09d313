/*
 * Breaks text into lines, places its letters and shrinks the font until the result fits the box or
 * the smallest size is reached. `Measure` runs once and gives fractions of the font size, so each
 * attempt at another size only multiplies. `EndOfLine` chooses where a line stops and `Set` places
 * its letters; the two must add up gaps and widths alike, or lines would not have the width they
 * were broken for.
 */
#include "engine/ui/text_layout.h"

namespace engine::ui {
namespace {

constexpr float kShrinkStep = 0.5f;
constexpr float kFitSlack = 0.01f;

/// The room of one letter, as fractions of the font size.
struct Cell {
    /// From the end of the letter before; dropped at the start of a line.
    float gap = 0;
    float width = 0;

    /// Centres a narrow digit in a cell of fixed width.
    float indent = 0;
};

std::vector<Cell> Measure(const std::vector<Letter>& letters, const Font& font,
                          const TextRules& rules) {
    std::vector<Cell> cells;
    char32_t kernWith = 0;
    for (const Letter& letter : letters) {
        Cell& cell = cells.emplace_back();
        cell.gap = rules.tracking;
        const bool fixed = rules.fixedDigits && letter.code >= '0' && letter.code <= '9';
        if (letter.code == 0) {
            cell.width = rules.spriteWidth(letter.sprite);
        } else if (fixed) {
            cell.width = font.WidestDigit();
            // A widest digit of 0.6 and an advance of 0.4 give an indent of 0.1.
            cell.indent = (cell.width - font.Advance(letter.code)) / 2;
        } else {
            cell.width = font.Advance(letter.code);
            if (kernWith != 0) cell.gap += font.Kerning(kernWith, letter.code);
        }
        // A fixed digit neither takes kerning nor passes it on, so neighbours stay put when a
        // number changes. A sprite's code of 0 has the same effect on the letter after it.
        kernWith = fixed ? 0 : letter.code;
    }
    return cells;
}

class LineBreaker {
public:
    LineBreaker(const std::vector<Letter>& letters, const Font& font, const TextRules& rules)
        : letters_(letters), rules_(rules), cells_(Measure(letters, font, rules)) {}

    TextLayout BreakAt(float fontSize) const {
        TextLayout layout;
        layout.fontSize = fontSize;
        for (std::size_t first = 0; first < letters_.size();) {
            // The line that brings the count to `maxLines` does not wrap and runs on to a line
            // feed or the end. A limit of 0 is never met, as the count begins at 1.
            const bool mayWrap =
                rules_.box.x > 0 && std::ssize(layout.lines) + 1 != rules_.maxLines;
            const std::size_t end = EndOfLine(first, fontSize, mayWrap);
            layout.lines.push_back(Set(first, end, fontSize));
            layout.size.x = std::max(layout.size.x, layout.lines.back().width);
            layout.size.y += fontSize * rules_.lineHeight;
            // Steps over the space or line feed that ended the line. A line feed at the very end
            // of the text thus adds no empty line.
            first = end + 1;
        }
        return layout;
    }

private:
    /// The space or line feed that ends the line, or the end of the text.
    std::size_t EndOfLine(std::size_t first, float fontSize, bool mayWrap) const {
        // Equal to `first` while no space has been found, so a word too long for the box runs past
        // it instead of giving an empty line.
        std::size_t lastSpace = first;
        // Cancels the gap that the first letter adds in the loop.
        float width = -cells_[first].gap * fontSize;
        for (std::size_t i = first; i < letters_.size(); ++i) {
            if (letters_[i].code == '\n') return i;
            width += (cells_[i].gap + cells_[i].width) * fontSize;
            if (letters_[i].code == ' ') {
                lastSpace = i;
            } else if (mayWrap && lastSpace > first && width > rules_.box.x + kFitSlack) {
                return lastSpace;
            }
        }
        return letters_.size();
    }

    TextLayout::Line Set(std::size_t first, std::size_t end, float fontSize) const {
        TextLayout::Line line;
        float pen = -cells_[first].gap * fontSize;
        for (std::size_t i = first; i < end; ++i) {
            const float start = pen + cells_[i].gap * fontSize;
            pen = start + cells_[i].width * fontSize;
            // A space moves the pen but gets no place and does not count in the width, so spaces
            // at the end of a line do not make it wider.
            if (letters_[i].code == ' ') continue;
            line.places.push_back({i, start + cells_[i].indent * fontSize});
            line.width = pen;
        }
        return line;
    }

    const std::vector<Letter>& letters_;
    const TextRules& rules_;
    std::vector<Cell> cells_;
};

bool Fits(const TextLayout& layout, const TextRules& rules) {
    const auto within = [](float size, float limit) {
        // A limit of zero or less leaves that direction unbounded.
        return limit <= 0 || size <= limit + kFitSlack;
    };
    return within(layout.size.x, rules.box.x) && within(layout.size.y, rules.box.y);
}

}  // namespace

TextLayout LayOutText(const std::vector<Letter>& letters, const Font& font,
                      const TextRules& rules) {
    const LineBreaker breaker(letters, font, rules);
    const float smallest = std::max(rules.minFontSize, kShrinkStep);
    TextLayout layout = breaker.BreakAt(rules.fontSize);
    // From 20 with a smallest size of 18.2, the attempts run 19.5, 19, 18.5 and 18.2. The last is
    // returned even if it does not fit, and a font that starts at or below the smallest size is
    // not shrunk.
    while (!Fits(layout, rules) && layout.fontSize > smallest) {
        layout = breaker.BreakAt(std::max(layout.fontSize - kShrinkStep, smallest));
    }
    return layout;
}

}  // namespace engine::ui
