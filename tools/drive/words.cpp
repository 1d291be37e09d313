/*
 * Splits one script line into words up front, then hands them out left to right through an index
 * that only moves forward. The typed takers share one parsing helper, which takes the word first,
 * so a word that fails to parse has already been used up.
 */
#include "drive/words.h"

#include "engine/core/text.h"

namespace drive {

Words::Words(std::string_view line) {
    line = engine::Trim(line);
    // A `#` starts a comment only at the head of the line; later on it is an ordinary character.
    if (line.starts_with('#')) return;

    bool inWord = false;
    bool inQuotes = false;
    for (const char character : line) {
        if (!inQuotes && (character == ' ' || character == '\t')) {
            inWord = false;
            continue;
        }
        // A word begins at its first character even if that is a quote, so `""` gives an empty
        // word and `a"b c"d` gives the single word `ab cd`.
        if (!std::exchange(inWord, true)) words_.emplace_back();
        if (character == '"') {
            inQuotes = !inQuotes;
        } else {
            words_.back() += character;
        }
    }
    if (inQuotes) throw Failure("a quote is not closed");
}

std::string Words::Take(std::string_view what) {
    if (Left() == 0) throw Failure("{} is missing", what);
    return words_[next_++];
}

template <class T>
T Words::TakeParsed(std::string_view what, std::string_view kind) {
    const std::string word = Take(what);
    const auto value = engine::ParseNumber<T>(word);
    if (!value) throw Failure("{} must be {}, not \"{}\"", what, kind, word);
    return *value;
}

int Words::TakeInteger(std::string_view what) {
    return TakeParsed<int>(what, "a whole number");
}

float Words::TakeNumber(std::string_view what) {
    return TakeParsed<float>(what, "a number");
}

double Words::TakeSeconds() {
    const auto seconds = TakeParsed<double>("S", "a number of seconds");
    if (seconds < 0) throw Failure("S must not be negative");
    return seconds;
}

bool Words::TakeIf(std::string_view word) {
    const bool matches = Left() > 0 && words_[next_] == word;
    if (matches) ++next_;
    return matches;
}

void Words::ExpectEnd() const {
    if (Left() > 0) throw Failure("\"{}\" is one word too many; quotes group words", words_[next_]);
}

}  // namespace drive
