/*
 * Numbers the component classes and maps names to their types. The registry stores addresses, so a
 * registered type must outlive it.
 */
#include "engine/scene/component_type.h"

#include <atomic>
#include <cassert>

namespace engine {

std::size_t ComponentType::NextComponentTypeIndex() {
    // Being local, the counter is ready even for types set up before main.
    static std::atomic<std::size_t> next = 0;
    return next++;
}

ComponentRegistry& ComponentRegistry::Add(std::string name, const ComponentType& type) {
    assert(!Find(name) && "two components share a name");
    types_.emplace(std::move(name), &type);
    return *this;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second;
}

std::string_view ComponentRegistry::NameOf(const ComponentType& type) const {
    for (const auto& [name, known] : types_) {
        // Compares addresses, not contents.
        if (known == &type) return name;
    }
    return {};
}

}  // namespace engine
