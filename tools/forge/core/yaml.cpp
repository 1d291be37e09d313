/*
 * Turns a tree of values into YAML text, on one line where it fits and as an indented block where
 * it does not. `Text` starts `WriteBlock` at the root, which writes each key or dash and leaves
 * the value to `WriteValue`; that appends the one-line form or calls `WriteBlock` again, two
 * spaces deeper. They share the growing string, whose last line tells how much room is left.
 */
#include "forge/core/yaml.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

namespace forge {
namespace {

constexpr std::size_t kLineWidth = 100;

/// Quotes `text` unless it would read back as the same text without.
std::string Quoted(const std::string& text) {
    const auto isPlain = [](unsigned char letter) {
        return std::isalnum(letter) != 0 ||
               std::string_view("_/.-").find(letter) != std::string::npos;
    };
    // Without quotes these words would read back as a flag or a null instead of a string.
    const bool isKeyword =
        text == "true" || text == "false" || text == "null" || text == "Null" || text == "NULL";
    // Text must start with a letter or underscore to stay plain, so the string "12" keeps its
    // quotes and is not read as a number.
    if (!text.empty() &&
        (std::isalpha(static_cast<unsigned char>(text[0])) != 0 || text[0] == '_') && !isKeyword &&
        std::ranges::all_of(text, isPlain)) {
        return text;
    }
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\' || letter == '\n') quoted += '\\';
        quoted += letter == '\n' ? 'n' : letter;
    }
    return quoted + '"';
}

/// Writes a value on one line.
struct Inline {
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    // Adding zero turns -0 into 0. Seven digits print 0.1f as 0.1, and a whole 2 as plain 2.
    std::string operator()(float number) const { return fmt::format("{:.7g}", number + 0.0f); }
    std::string operator()(const std::string& text) const { return Quoted(text); }
    std::string operator()(const Yaml::List& list) const {
        std::vector<std::string> items;
        for (const Yaml& item : list) items.push_back(std::visit(*this, item.Get()));
        return fmt::format("[{}]", fmt::join(items, ", "));
    }
    std::string operator()(const Yaml::Map& map) const {
        std::vector<std::string> entries;
        for (const auto& [key, value] : map) {
            entries.push_back(Quoted(key) + ": " + std::visit(*this, value.Get()));
        }
        return fmt::format("{{{}}}", fmt::join(entries, ", "));
    }
};

void WriteBlock(std::string& text, const Yaml& yaml, std::size_t indent);

/// Continues a line that ends in a key or a dash.
void WriteValue(std::string& text, const Yaml& yaml, std::size_t indent, bool afterDash) {
    const std::string line = std::visit(Inline(), yaml.Get());
    const bool canBreak = std::holds_alternative<Yaml::Map>(yaml.Get()) ||
                          std::holds_alternative<Yaml::List>(yaml.Get());
    // With no newline yet, `rfind` gives `npos`, and adding 1 wraps it to 0, so the column is the
    // whole length.
    const std::size_t column = text.size() - (text.rfind('\n') + 1);
    // The space still to come is why this is "less than": at column 20, a value of 79 letters just
    // fills the 100. Empty maps and lists have no entries to break, so they stay `{}` or `[]`.
    if (!canBreak || yaml.IsEmpty() || column + line.size() < kLineWidth) {
        text += ' ' + line;
        return;
    }
    // After a dash the first entry stays on the dash's line, and later ones line up below it,
    // since `indent` is already two past the dash.
    text += afterDash ? " " : '\n' + std::string(indent, ' ');
    WriteBlock(text, yaml, indent);
}

/// Writes a map or list one entry to a line, starting where `text` ends.
void WriteBlock(std::string& text, const Yaml& yaml, std::size_t indent) {
    std::string separator;
    const auto writeLine = [&](const std::string& lead, const Yaml& value) {
        // The separator is empty for the first entry only, so the caller decides where a block
        // begins.
        text += std::exchange(separator, '\n' + std::string(indent, ' ')) + lead;
        WriteValue(text, value, indent + 2, lead == "-");
    };
    if (const auto* map = std::get_if<Yaml::Map>(&yaml.Get())) {
        for (const auto& [key, value] : *map) writeLine(Quoted(key) + ':', value);
    } else if (const auto* list = std::get_if<Yaml::List>(&yaml.Get())) {
        for (const Yaml& item : *list) writeLine("-", item);
    }
}

}  // namespace

Yaml& Yaml::operator[](std::string_view key) {
    auto* map = std::get_if<Map>(&value_);
    if (map == nullptr) throw std::logic_error(fmt::format("'{}' is set on what is no map", key));
    const auto found = std::ranges::find(*map, key, &Entry::first);
    // A new key starts as an empty map, so nested keys can be set in one expression.
    return found != map->end() ? found->second : map->emplace_back(key, Yaml()).second;
}

Yaml& Yaml::Add(Yaml item) {
    // Lets `Add` work on a key just created by `operator[]`. A filled map or a plain value is left
    // alone and throws below.
    if (IsEmpty()) value_ = List();
    auto* list = std::get_if<List>(&value_);
    if (list == nullptr) throw std::logic_error("an item is added to what is no list");
    return list->emplace_back(std::move(item));
}

bool Yaml::IsEmpty() const {
    const auto* map = std::get_if<Map>(&value_);
    const auto* list = std::get_if<List>(&value_);
    return (map != nullptr && map->empty()) || (list != nullptr && list->empty());
}

std::string Yaml::Text() const {
    std::string text;
    WriteBlock(text, *this, 0);
    // `WriteBlock` writes nothing for a plain value or an empty root, so those take their one-line
    // form.
    return (text.empty() ? std::visit(Inline(), value_) : text) + '\n';
}

}  // namespace forge
