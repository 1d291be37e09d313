#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/type_info.h"

namespace engine {

template <class T>
const TypeInfo& TypeOf();

/// Lists a type's fields, and the methods that may be called by name, once for every use: files,
/// tables, cloning and animation.
///
///     void Gate::Describe(Description<Gate>& type) {
///         type.Field("door", &Gate::door).Field("openSeconds", &Gate::openSeconds);
///         type.Method("Open", &Gate::Open);
///     }
///
/// `Describe` is a public static member. A type that declares none has its base's; one that does
/// declare it calls `Inherit<Base>()` to keep the base's.
template <class T>
class Description {
public:
    explicit Description(TypeInfo& info) : info_(info) {}

    template <class Base>
    Description& Inherit() {
        info_.Inherit(TypeOf<Base>(), [](const void* owner) -> void* {
            return static_cast<Base*>(static_cast<T*>(const_cast<void*>(owner)));
        });
        return *this;
    }

    template <class Value, class Owner>
    Description& Field(std::string name, Value Owner::*member) {
        return Property(std::move(name), member,
                        [member](T& owner, Value value) { owner.*member = std::move(value); });
    }

    /// A field behind a getter and a setter, each a member or a callable that takes the owner. The
    /// setter also runs on a component that has not woken yet.
    template <class Getter, class Setter>
    Description& Property(std::string name, Getter get, Setter set) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        FieldInfo& field = info_.fields.emplace_back();
        field.name = std::move(name);
        field.read = [get, set](void* owner, const DataNode& node, const Linker* linker) {
            Value value = std::invoke(get, Self(owner));
            Codec<Value>::Read(value, node, linker);
            std::invoke(set, Self(owner), std::move(value));
        };
        field.copy = [get, set](void* owner, const void* original, const CloneMap& clones) {
            Value value = std::invoke(get, Self(original));
            if constexpr (Relinkable<Value>) Codec<Value>::Relink(value, clones);
            std::invoke(set, Self(owner), std::move(value));
        };
        field.clear = [set](void* owner) { std::invoke(set, Self(owner), Value()); };
        if constexpr (Printable<Value>) {
            field.print = [get](const void* owner) {
                return Codec<Value>::Print(std::invoke(get, Self(owner)));
            };
        }
        if constexpr (kAnimatable<Value>) {
            field.animate = [set](void* owner, const Vec4& channels) {
                std::invoke(set, Self(owner), FromChannels<Value>(channels));
            };
        }
        return *this;
    }

    /// A method without parameters ignores the argument of a call.
    template <class Result, class Owner>
    Description& Method(std::string name, Result (Owner::*method)()) {
        return AddMethod(std::move(name), [method](void* owner, const Argument&) {
            (Self(owner).*method)();
            return true;
        });
    }

    template <class Result, class Owner, class Parameter>
    Description& Method(std::string name, Result (Owner::*method)(Parameter)) {
        return AddMethod(std::move(name), [method](void* owner, const Argument& argument) {
            using Plain = std::remove_cvref_t<Parameter>;
            using Carried =
                std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
            const Carried* value = std::get_if<Carried>(&argument);
            if (value) (Self(owner).*method)(*value);
            return value != nullptr;
        });
    }

private:
    template <class Value>
    static constexpr bool kAnimatable =
        std::is_arithmetic_v<Value> || std::is_same_v<Value, Color> ||
        std::is_same_v<Value, Vec2> || std::is_same_v<Value, Vec3> || std::is_same_v<Value, Vec4>;

    template <class Value>
    static Value FromChannels(const Vec4& channels) {
        if constexpr (std::is_same_v<Value, Color>) {
            return Color::FromVec4(channels);
        } else if constexpr (std::is_integral_v<Value>) {
            return static_cast<Value>(std::lround(channels.x));
        } else if constexpr (std::is_floating_point_v<Value>) {
            return channels.x;
        } else {
            return Value(channels);
        }
    }

    static T& Self(void* owner) { return *static_cast<T*>(owner); }
    static const T& Self(const void* owner) { return *static_cast<const T*>(owner); }

    Description& AddMethod(std::string name, decltype(MethodInfo::call) call) {
        info_.methods.push_back({std::move(name), std::move(call)});
        return *this;
    }

    TypeInfo& info_;
};

template <class T>
concept Described = requires {
    &T::Describe;
};

namespace detail {

template <class T, class Describer>
void DescribeAs(TypeInfo& info, void (*describe)(Description<Describer>&)) {
    Description<T> description(info);
    if constexpr (std::is_same_v<T, Describer>) {
        describe(description);
    } else {
        description.template Inherit<Describer>();
    }
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo described = [] {
        TypeInfo info;
        if constexpr (Described<T>) detail::DescribeAs<T>(info, &T::Describe);
        return info;
    }();
    return described;
}

/// A described record is a map of its fields.
template <Described T>
struct Codec<T> {
    static void Read(T& value, const DataNode& node, const Linker* linker) {
        TypeOf<T>().Read(&value, node, linker);
    }
    static void Relink(T& value, const CloneMap& clones) {
        TypeOf<T>().Copy(&value, &value, clones);
    }
};

}  // namespace engine
