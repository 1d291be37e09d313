#pragma once

#include <array>
#include <concepts>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/data_node.h"
#include "engine/core/enum_names.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/text.h"

namespace engine {

/// Finds what a path in a file refers to. Only scenes and templates have one.
class Linker {
public:
    using Filter = bool (*)(Tracked&);

    /// The object at `path`, or its first component that `fits`. Throws when there is none.
    virtual Tracked& Find(const DataNode& path, Filter fits) const = 0;

protected:
    ~Linker() = default;
};

/// While a tree is cloned: the copy of each of its objects and components.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

/// How values of a type are read from a file. A specialisation has
///
///     static void Read(T& value, const DataNode& node, const Linker* linker);
///
/// and, only where that makes sense, `Print(value)`, which gives a table's cell, and
/// `Relink(value, clones)`, which points the `Ref`s in a copied value at the copies.
template <class T>
struct Codec;

template <class T>
concept Relinkable = requires(T& value, const CloneMap& clones) {
    Codec<T>::Relink(value, clones);
};

template <class T>
concept Printable = requires(const T& value) {
    Codec<T>::Print(value);
};

template <class T>
T DataNode::As() const {
    T value{};
    Codec<T>::Read(value, *this, nullptr);
    return value;
}

template <class T>
T DataNode::Get(std::string_view key, T fallback) const {
    if (const DataNode* node = Find(key)) Codec<T>::Read(fallback, *node, nullptr);
    return fallback;
}

namespace detail {
[[noreturn]] void FailExpecting(const DataNode& node, std::string_view what);
[[noreturn]] void FailEnum(const DataNode& node, std::span<const std::string_view> names);
}  // namespace detail

template <>
struct Codec<bool> {
    static void Read(bool& value, const DataNode& node, const Linker*);
    static std::string Print(bool value) { return value ? "True" : "False"; }
};

template <class T>
requires std::is_arithmetic_v<T>
struct Codec<T> {
    static void Read(T& value, const DataNode& node, const Linker*) {
        const std::optional<T> number = ParseNumber<T>(node.Text());
        if (!number) detail::FailExpecting(node, std::integral<T> ? "a whole number" : "a number");
        value = *number;
    }
    static std::string Print(T value) {
        if constexpr (std::integral<T>) return std::to_string(value);
        return FormatNumber(static_cast<float>(value));
    }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const DataNode& node, const Linker*) {
        value = node.Text();
    }
    static std::string Print(const std::string& value) { return value; }
};

/// A value's name, or its number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const DataNode& node, const Linker*) {
        const std::optional<int> number = ParseNumber<int>(node.Text());
        const bool isNumbered =
            number && *number >= kLowestNamedValue && *number < kNamedValueCount;
        const std::optional<T> named =
            ParseEnum<T>(isNumbered ? EnumName(static_cast<T>(*number)) : Trim(node.Text()));
        if (!named) detail::FailEnum(node, kEnumNames<T>);
        value = *named;
    }
    static std::string Print(T value) { return std::string(EnumName(value)); }
};

/// A list of the components, or one number for all of them.
template <glm::length_t Size, class T>
struct Codec<glm::vec<Size, T>> {
    static void Read(glm::vec<Size, T>& value, const DataNode& node, const Linker*) {
        if (!node.IsText() && std::ssize(node.Items()) != Size) {
            detail::FailExpecting(node, std::to_string(Size) + " numbers");
        }
        for (glm::length_t i = 0; i < Size; ++i) {
            value[i] = (node.IsText() ? node : node.Items()[i]).template As<T>();
        }
    }
};

/// Euler angles.
template <>
struct Codec<Quat> {
    static void Read(Quat& value, const DataNode& node, const Linker*);
};

/// Hexadecimal as in F3EBD6 or 0D1411B3, or a list of three or four channels.
template <>
struct Codec<Color> {
    static void Read(Color& value, const DataNode& node, const Linker*);
};

/// `[x, y, width, height]`.
template <>
struct Codec<Rect> {
    static void Read(Rect& value, const DataNode& node, const Linker*);
};

/// A list of keys, or one number for a level curve.
template <>
struct Codec<Curve> {
    static void Read(Curve& value, const DataNode& node, const Linker*);
};

/// Kept unread, for a field whose meaning depends on others.
template <>
struct Codec<DataNode> {
    static void Read(DataNode& value, const DataNode& node, const Linker*) { value = node; }
};

/// The path of an object; nothing gives null.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const DataNode& node, const Linker* linker) {
        value = nullptr;
        if (node.Text().empty()) return;
        if (!linker) node.Fail("only a scene or a template can refer to an object");
        const auto fits = [](Tracked& found) { return dynamic_cast<T*>(&found) != nullptr; };
        value = dynamic_cast<T&>(linker->Find(node, fits));
    }
    static void Relink(Ref<T>& value, const CloneMap& clones) {
        const auto clone = clones.find(value.Get());
        if (clone != clones.end()) value = static_cast<T*>(clone->second);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const DataNode& node, const Linker* linker) {
        if (node.IsEmpty()) return value.reset();
        if (!value) value = T();
        Codec<T>::Read(*value, node, linker);
    }
    static void Relink(std::optional<T>& value, const CloneMap& clones) requires Relinkable<T> {
        if (value) Codec<T>::Relink(*value, clones);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const DataNode& node, const Linker* linker) {
        values.clear();
        for (const DataNode& item : node.Items()) {
            T value{};
            Codec<T>::Read(value, item, linker);
            values.push_back(std::move(value));
        }
    }
    static void Relink(std::vector<T>& values, const CloneMap& clones) requires Relinkable<T> {
        for (T& value : values) Codec<T>::Relink(value, clones);
    }
};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> {
    static void Read(std::array<T, Size>& values, const DataNode& node, const Linker* linker) {
        if (node.Items().size() != Size) {
            detail::FailExpecting(node, std::to_string(Size) + " values");
        }
        for (std::size_t i = 0; i < Size; ++i) Codec<T>::Read(values[i], node.Items()[i], linker);
    }
    static void Relink(std::array<T, Size>& values, const CloneMap& clones) requires Relinkable<T> {
        for (T& value : values) Codec<T>::Relink(value, clones);
    }
};

/// Entries are added to those already there.
template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(Map& values, const DataNode& node, const Linker* linker) {
        for (const auto& [key, item] : node.Entries()) Codec<T>::Read(values[key], item, linker);
    }
    static void Relink(Map& values, const CloneMap& clones) requires Relinkable<T> {
        for (auto& [key, value] : values) Codec<T>::Relink(value, clones);
    }
};

}  // namespace engine
