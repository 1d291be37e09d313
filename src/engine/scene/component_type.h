#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <string>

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
};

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
