#pragma once

#include <any>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

/// A value of any type, or none, on its way through code that does not care which.
///
/// It comes out only as the type that went in, except that all texts are `std::string`. Box a
/// component as a `Ref`, for it may be gone by the time that it is read.
class Boxed {
public:
    Boxed() = default;
    Boxed(const char* text) : value_(std::string(text)) {}
    Boxed(std::string_view text) : value_(std::string(text)) {}

    template <class T>
    requires(!std::same_as<T, Boxed>) Boxed(T value) : value_(std::move(value)) {}

    bool IsEmpty() const { return !value_.has_value(); }

    template <class T>
    std::optional<T> As() const {
        const T* value = std::any_cast<T>(&value_);
        return value ? std::optional(*value) : std::nullopt;
    }

private:
    std::any value_;
};

/// The arguments of a state switch, a screen, a dialog or a message, in the order that the receiver
/// documents.
class Arguments {
public:
    Arguments() = default;
    Arguments(std::initializer_list<Boxed> values) : values_(values) {}

    std::size_t Size() const { return values_.size(); }
    bool IsEmpty() const { return values_.empty(); }

    /// None past the end, and for a value of another type.
    template <class T>
    std::optional<T> At(std::size_t index) const {
        return index < values_.size() ? values_[index].As<T>() : std::nullopt;
    }

    template <class T>
    T Get(std::size_t index, T fallback = {}) const {
        return At<T>(index).value_or(std::move(fallback));
    }

private:
    std::vector<Boxed> values_;
};

}  // namespace kestrova
