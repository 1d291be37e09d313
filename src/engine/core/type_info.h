#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/codec.h"

namespace engine {

/// What a call by name can carry.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Vec2>;

/// What can be done with one field without knowing its type. `owner` is the object that has it.
struct FieldInfo {
    std::string name;
    std::function<void(void* owner, const DataNode&, const Linker*)> read;
    std::function<void(void* owner, const void* original, const CloneMap&)> copy;

    /// Sets zero, false or empty, whatever the field's default is.
    std::function<void(void* owner)> clear;

    /// Empty unless the value fits in a table's cell.
    std::function<std::string(const void* owner)> print;

    /// Empty unless the value is a flag, a number, a vector or a colour.
    std::function<void(void* owner, const Vec4&)> animate;
};

struct MethodInfo {
    std::string name;

    /// False, with nothing called, when the method needs another kind of argument.
    std::function<bool(void* owner, const Argument&)> call;
};

/// The named fields and methods of a type, in the order of its description.
struct TypeInfo {
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    /// Null when there is none. Of two with one name the later counts, so a derived type's wins.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    /// Reads a map of fields in the file's order, leaving the others as they are.
    void Read(void* owner, const DataNode& map, const Linker* linker) const;
    void Copy(void* owner, const void* original, const CloneMap& clones) const;

    /// Adds what `base` has. `toBase` turns a pointer to this type into one to the base.
    void Inherit(const TypeInfo& base, void* (*toBase)(const void*));
};

}  // namespace engine
