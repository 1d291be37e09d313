#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace engine {

/// A call by name that a template binds to an event, such as a button's click.
///
/// In YAML it is "Target.Method", where the target is an object's path, or just "Method" for the
/// nearest object, from the component's own upward, that has such a method. An unbound call, or one
/// whose target is gone, does nothing.
struct MethodCall {
    Ref<SceneObject> target;
    std::string method;

    void operator()(const Argument& argument = {}) const {
        if (target) target->Send(method, argument);
    }
};

template <>
struct Codec<MethodCall> {
    static void Read(MethodCall& value, const DataNode& node, const Linker* linker);
    static void Relink(MethodCall& value, const CloneMap& clones) {
        Codec<Ref<SceneObject>>::Relink(value.target, clones);
    }
};

}  // namespace engine
