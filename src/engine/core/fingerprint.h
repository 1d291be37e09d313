#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// A hash of whatever a cached result was made from. It lets widgets and cameras keep plain public
/// fields, which code, files and clips all write, and still rebuild only when one of them has
/// changed.
///
/// Plain values are taken byte by byte, so they must be free of padding.
class Fingerprint {
public:
    template <class... Values>
    Fingerprint& Add(const Values&... values) {
        (AddOne(values), ...);
        return *this;
    }

    /// Takes over `current`, and tells whether that was a change.
    bool Update(const Fingerprint& current) {
        const bool changed = hash_ != current.hash_;
        hash_ = current.hash_;
        return changed;
    }

private:
    void AddBytes(std::string_view bytes) {
        constexpr std::uint64_t kOddMixer = 0x9E3779B97F4A7C15;
        hash_ = (hash_ ^ (hash_ >> 32)) * kOddMixer + std::hash<std::string_view>{}(bytes);
    }

    template <class T>
    requires std::is_trivially_destructible_v<T>
    void AddOne(const T& value) {
        const void* bytes = &value;
        AddBytes({static_cast<const char*>(bytes), sizeof(T)});
    }

    void AddOne(const std::string& text) { AddBytes(text); }
    void AddOne(std::string_view text) { AddBytes(text); }

    template <class T>
    void AddOne(const std::shared_ptr<T>& pointer) {
        AddOne(static_cast<const void*>(pointer.get()));
    }

    template <class T>
    void AddOne(const std::optional<T>& value) {
        AddOne(value.has_value());
        if (value) AddOne(*value);
    }

    std::uint64_t hash_ = 0;
};

}  // namespace engine
