/*
 * Splits text such as "Arm/Hand.Open" into a target and a method name, and makes sure while
 * reading that a component on the target has that method.
 */
#include "engine/scene/method_call.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {
namespace {

bool HasMethod(const SceneObject& object, std::string_view method) {
    return std::ranges::any_of(object.GetComponents<Component>(), [&](const Component* component) {
        return component->Type().info.FindMethod(method) != nullptr;
    });
}

}  // namespace

void Codec<MethodCall>::Read(MethodCall& value, const DataNode& node, const Linker* linker) {
    value = {};
    const std::string& text = node.Text();
    if (text.empty()) return;

    const std::size_t dot = text.rfind('.');
    const bool namesTarget = dot != std::string::npos;
    // Without a dot, `npos + 1` wraps to 0, so the whole text is the method.
    value.method = text.substr(dot + 1);

    DataNode path = node;
    path.SetText(namesTarget ? text.substr(0, dot) : ".");
    Codec<Ref<SceneObject>>::Read(value.target, path, linker);
    // A named target gets one try, while an unnamed one climbs from parent to parent.
    while (value.target && !HasMethod(*value.target, value.method)) {
        value.target = namesTarget ? nullptr : value.target->Parent();
    }
    if (!value.target) node.Fail(fmt::format("no component answers to \"{}\"", text));
}

}  // namespace engine
