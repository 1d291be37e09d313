/*
 * Parses a line of note words into notes timed in beats. The phrase's length doubles as the
 * cursor: each word starts there and then moves it on, and bar marks are checked against it.
 */
#include "forge/sounds/phrase.h"

#include <optional>
#include <sstream>

#include <fmt/format.h>

namespace forge::sounds {
namespace {

constexpr float kSoftStroke = -8;

// The place of a letter in `kKeys` is its semitone within the octave. F#3 gives 3 * 12 + 5 + 1 -
// 57 = -15, and A4 gives 0.
std::optional<float> SemitonesOf(std::string_view name) {
    constexpr std::string_view kKeys = "C_D_EF_G_A_B";
    constexpr int kConcertA = 4 * 12 + 9;
    if (name.size() < 2 || name[0] == '_' || !engine::Contains(kKeys, name.substr(0, 1))) return {};
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const auto octave = engine::ParseNumber<int>(name.substr(accidental == 0 ? 1 : 2));
    if (!octave) return {};
    return *octave * 12 + static_cast<int>(kKeys.find(name[0])) + accidental - kConcertA;
}

}  // namespace

Phrase ReadPhrase(const DataNode& text, float step, float beatsPerBar) {
    Phrase phrase;
    int bar = 0;
    std::istringstream words(text.Text());
    for (std::string word; words >> word;) {
        if (word == "|") {
            // Compared with the whole length so far, so the third mark needs three full bars. The
            // tolerance absorbs rounding in lengths such as thirds.
            if (std::abs(phrase.length - static_cast<float>(++bar) * beatsPerBar) > 0.01f) {
                text.Fail(fmt::format("bar {} does not have {} beats", bar, beatsPerBar));
            }
            continue;
        }
        const std::vector<std::string_view> halves = engine::Split(word, ':');
        // An unreadable length becomes 0 and is refused below.
        const float length =
            halves.size() > 1 ? engine::ParseNumber<float>(halves[1]).value_or(0) : step;
        if (length <= 0) text.Fail("'" + word + "' has no length");

        for (const std::string_view name : engine::Split(halves[0], '+')) {
            if (name == ".") continue;
            const std::optional<float> semitones =
                name == "x" || name == "o" ? 0 : SemitonesOf(name);
            if (!semitones) text.Fail("'" + word + "' is no note");
            phrase.notes.push_back(
                {phrase.length, length, *semitones, name == "o" ? kSoftStroke : 0});
        }
        // Moved on only after all names, so a chord starts together and a rest still takes time.
        phrase.length += length;
    }
    return phrase;
}

}  // namespace forge::sounds
