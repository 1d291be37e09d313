#include "engine/ui/markup.h"

#include <bit>
#include <cstdint>

namespace engine::ui {
namespace {

constexpr char32_t kReplacementLetter = 0xFFFD;
constexpr std::size_t kColorDigits = 6;

class MarkupReader {
public:
    MarkupReader(std::string_view text, const Symbols& symbols) : rest_(text), symbols_(symbols) {}

    std::vector<Letter> ReadAll() {
        while (!rest_.empty()) {
            if (!ReadTag() && !ReadSymbol()) ReadLetter();
        }
        return std::move(letters_);
    }

private:
    bool ReadTag() {
        const std::size_t end = rest_.starts_with('[') ? rest_.find(']') : rest_.npos;
        if (end == rest_.npos) return false;

        const std::string_view tag = rest_.substr(1, end - 1);
        const auto value = [tag] { return std::string(tag.substr(tag.find('=') + 1)); };
        if (tag == "-") {
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag.starts_with("glyph=")) {
            letters_.push_back({0, value(), CurrentColor(), {}});
        } else if (tag.starts_with("sprite=")) {
            letters_.push_back({0, value(), kWhite, {}});
        } else if (const auto color = Color::Parse(tag); color && tag.size() == kColorDigits) {
            colors_.push_back(*color);
        } else {
            return false;
        }
        Take(end + 1);
        return true;
    }

    bool ReadSymbol() {
        for (const auto& [written, sprite] : symbols_) {
            if (written.empty() || !rest_.starts_with(written)) continue;
            letters_.push_back({0, sprite, kWhite, Take(written.size())});
            return true;
        }
        return false;
    }

    /// The first byte of a UTF-8 sequence begins with as many ones as the sequence has bytes.
    void ReadLetter() {
        const auto first = static_cast<std::uint8_t>(rest_[0]);
        const auto promised = static_cast<std::size_t>(std::countl_one(first));
        char32_t code = first & (0x7FU >> promised);
        std::size_t length = 1;
        for (; length < std::min(promised, rest_.size()); ++length) {
            const auto next = static_cast<std::uint8_t>(rest_[length]);
            if (std::countl_one(next) != 1) break;
            code = code << 6 | (next & 0x3FU);
        }
        const bool whole = promised == 0 || (promised > 1 && length == promised);
        letters_.push_back({whole ? code : kReplacementLetter, {}, CurrentColor(), Take(length)});
    }

    std::optional<Color> CurrentColor() const {
        return colors_.empty() ? std::nullopt : std::optional(colors_.back());
    }

    std::string_view Take(std::size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }

    std::string_view rest_;
    const Symbols& symbols_;
    std::vector<Color> colors_;
    std::vector<Letter> letters_;
};

}  // namespace

std::vector<Letter> ParseMarkup(std::string_view text, const Symbols& symbols) {
    return MarkupReader(text, symbols).ReadAll();
}

}  // namespace engine::ui
