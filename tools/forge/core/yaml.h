#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "forge/core/color.h"

namespace forge {

/// A tree of values to be written out, for generated templates, scenes and tables.
///
///     Yaml rock = {{"name", "Rock"}, {"layer", 21}, {"BoxCollider", {{"size", size}}}};
///     scene["children"].Add(rock);
///
/// Braces always make a map; an untouched value is the empty map. Entries keep their order, and
/// references to them stay valid.
class Yaml {
public:
    using Entry = std::pair<std::string, Yaml>;
    using Map = std::list<Entry>;
    using List = std::list<Yaml>;
    using Value = std::variant<Map, List, bool, std::int64_t, float, std::string>;

    Yaml() = default;
    Yaml(std::initializer_list<Entry> entries) : value_(Map(entries)) {}
    template <std::same_as<List> Items>
    Yaml(Items items) : value_(std::move(items)) {}
    template <std::same_as<bool> Flag>
    Yaml(Flag flag) : value_(flag) {}
    template <std::integral Whole>
    requires(!std::same_as<Whole, bool>) Yaml(Whole number)
        : value_(static_cast<std::int64_t>(number)) {}
    template <std::floating_point Real>
    Yaml(Real number) : value_(static_cast<float>(number)) {}
    template <std::convertible_to<std::string_view> Text>
    Yaml(const Text& text) : value_(std::string(std::string_view(text))) {}
    template <glm::length_t Length, class Element>
    Yaml(glm::vec<Length, Element> vector) : value_(List()) {
        for (glm::length_t i = 0; i < Length; ++i) Add(vector[i]);
    }
    template <std::same_as<Color> Tint>
    Yaml(Tint color) : Yaml(color.ToVec4()) {}
    template <class Item>
    Yaml(const std::vector<Item>& items) : value_(List(items.begin(), items.end())) {}

    /// The entry of a map, added if it is new.
    Yaml& operator[](std::string_view key);
    /// Appends to a list, which the empty map turns into, and returns the new item.
    Yaml& Add(Yaml item);

    const Value& Get() const { return value_; }
    /// Whether this is a map or list with nothing in it.
    bool IsEmpty() const;
    std::string Text() const;

private:
    Value value_;
};

}  // namespace forge
