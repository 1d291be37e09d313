/*
 * Looks up, reads and copies an object's members through tables of type-erased operations. Inherit
 * appends a base type's entries to the tables, wrapped so that they first convert the owner
 * pointer to the base. Afterwards Read, Copy and the lookups treat inherited and own members
 * alike.
 */
#include "engine/core/type_info.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {
namespace {

template <class Info>
const Info* FindLast(const std::vector<Info>& infos, std::string_view name) {
    // Searching from the back lets a later entry hide an earlier one of the same name.
    const auto found = std::ranges::find(infos.rbegin(), infos.rend(), name, &Info::name);
    return found == infos.rend() ? nullptr : &*found;
}

/// The same operation, for an owner that must first be turned into its base.
template <class Result, class Owner, class... Rest>
std::function<Result(Owner, Rest...)> ThroughBase(
    const std::function<Result(Owner, Rest...)>& operation, void* (*toBase)(const void*)) {
    // A missing operation must stay empty: a wrapper around it would test as present and then
    // throw when called.
    if (!operation) return {};
    return [operation, toBase](Owner owner, Rest... rest) {
        return operation(toBase(owner), rest...);
    };
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindLast(fields, name);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    return FindLast(methods, name);
}

void TypeInfo::Read(void* owner, const DataNode& map, const Linker* linker) const {
    // Only keys present in the map are touched; other fields keep their values.
    for (const auto& [key, value] : map.Entries()) {
        const FieldInfo* field = FindField(key);
        if (!field) {
            std::vector<std::string_view> known;
            for (const FieldInfo& other : fields) known.push_back(other.name);
            value.Fail(fmt::format("unknown field \"{}\"; known: {}", key, fmt::join(known, ", ")));
        }
        field->read(owner, value, linker);
    }
}

void TypeInfo::Copy(void* owner, const void* original, const CloneMap& clones) const {
    // Walks the whole table, so a field hidden by a later one of the same name is copied too.
    for (const FieldInfo& field : fields) field.copy(owner, original, clones);
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(const void*)) {
    for (const FieldInfo& field : base.fields) {
        // Copying has two owners to convert, so ThroughBase does not fit. The lambda keeps a
        // reference to the base's entry, so `base` must outlive this type and its `fields` must
        // not be reallocated afterwards; the wrapped operations hold their own copies.
        const auto copy = [&field, toBase](void* owner, const void* original, const CloneMap& map) {
            field.copy(toBase(owner), toBase(original), map);
        };
        fields.push_back({field.name, ThroughBase(field.read, toBase), copy,
                          ThroughBase(field.clear, toBase), ThroughBase(field.print, toBase),
                          ThroughBase(field.animate, toBase)});
    }
    for (const MethodInfo& method : base.methods) {
        methods.push_back({method.name, ThroughBase(method.call, toBase)});
    }
}

}  // namespace engine
