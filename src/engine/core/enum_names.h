#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

/// The names of a scoped enumeration's values, read off the compiler, so that no table of them can
/// fall out of step. Values from -1 to 38 have names.
namespace engine {

inline constexpr int kLowestNamedValue = -1;
inline constexpr int kNamedValueCount = 40;

namespace detail {

/// The signature ends in "Value = ns::Type::Name]", or in "Value = (ns::Type)7]" for no name.
template <auto Value>
constexpr auto NameInSignature() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(": )") + 1);
    return text.front() == '-' || (text.front() >= '0' && text.front() <= '9') ? "" : text;
}

template <class Enum, int... Index>
constexpr auto NamesOf(std::integer_sequence<int, Index...>) {
    return std::array{NameInSignature<static_cast<Enum>(kLowestNamedValue + Index)>()...};
}

}  // namespace detail

/// Entry i names the value `kLowestNamedValue` + i, and is empty where there is none.
template <class Enum>
inline constexpr auto kEnumNames =
    detail::NamesOf<Enum>(std::make_integer_sequence<int, kNamedValueCount>());

/// Empty for a value without a name.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const int index = static_cast<int>(value) - kLowestNamedValue;
    return index >= 0 && index < kNamedValueCount ? kEnumNames<Enum>[index] : "";
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (int index = 0; index < kNamedValueCount && !name.empty(); ++index) {
        if (kEnumNames<Enum>[index] == name) return static_cast<Enum>(kLowestNamedValue + index);
    }
    return std::nullopt;
}

}  // namespace engine
