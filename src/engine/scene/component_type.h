#pragma once

#include <array>
#include <climits>
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace engine {

/// What the engine knows of one class of component.
struct ComponentType {
    const TypeInfo& info;
    std::unique_ptr<Component> (*create)();

    /// Which steps the class overrides; the others are never called.
    bool starts;
    std::array<bool, kStepCount> steps;

    /// Counts the classes from 0, for tables that keep something for each.
    std::size_t index = NextComponentTypeIndex();

private:
    static std::size_t NextComponentTypeIndex();
};

/// The component as a `T`, which may be any base or interface; null when it is not one.
///
/// It answers as `dynamic_cast` does, but asks it only once for each class of component: a class
/// either is a `T` or not, and its `T` always lies the same distance from its `Component`.
/// Its table is not guarded: components are looked up on the main thread only, as the scene is.
template <class T>
T* ComponentAs(Component& component) {
    using Target = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Target, Component>) {
        return &component;
    } else {
        constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
        constexpr std::ptrdiff_t kNotOne = PTRDIFF_MAX;
        static std::vector<std::ptrdiff_t> shifts;
        char* const start = reinterpret_cast<char*>(&component);

        const std::size_t type = component.Type().index;
        if (type >= shifts.size()) shifts.resize(type + 1, kUnknown);
        if (shifts[type] == kUnknown) {
            auto* found = dynamic_cast<Target*>(&component);
            shifts[type] = found ? reinterpret_cast<char*>(found) - start : kNotOne;
        }
        return shifts[type] == kNotOne ? nullptr : reinterpret_cast<Target*>(start + shifts[type]);
    }
}

template <std::derived_from<Component> T>
const ComponentType& ComponentTypeOf() {
    // An inherited step is still a member of Component. One that is out of reach is an override.
    using Inherited = void (Component::*)();
    static const ComponentType type{
        TypeOf<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        !requires {Inherited{&T::OnStart};
}
, {
    !requires {
        Inherited{&T::OnFixedStep};
    }
    , !requires {
        Inherited{&T::OnFrame};
    }
    , !requires {
        Inherited{&T::OnLateFrame};
    }
}
};  // namespace engine
return type;
}

/// The names by which scenes and templates call for components.
class ComponentRegistry : public Service<ComponentRegistry> {
public:
    template <std::derived_from<Component> T>
    ComponentRegistry& Add(std::string name) {
        return Add(std::move(name), ComponentTypeOf<T>());
    }

    /// Null for an unknown name.
    const ComponentType* Find(std::string_view name) const;

    /// Empty for a type that only code adds.
    std::string_view NameOf(const ComponentType& type) const;

    /// For tools that read the game's files without its code: unknown names are left out.
    bool skipsUnknown = false;

private:
    ComponentRegistry& Add(std::string name, const ComponentType& type);

    TextMap<const ComponentType*> types_;
};

}  // namespace engine
