#include "engine/ui/layout.h"

#include "engine/ui/root.h"
#include "engine/ui/widget.h"

namespace engine::ui {
namespace {

void ArrangeOne(const SceneObject& object) {
    object.ForEachComponent<Arranger>([](Arranger& arranger) {
        if (arranger.IsRunning()) arranger.Arrange();
    });
}

void ArrangeAbove(const SceneObject& object) {
    if (!object.Parent()) return;
    ArrangeAbove(*object.Parent());
    ArrangeOne(*object.Parent());
}

}  // namespace

std::optional<Rect> FrameOf(const SceneObject& object) {
    if (const auto* widget = object.GetComponent<Widget>()) return widget->LocalRect();
    if (const auto* root = object.GetComponent<Root>()) return root->Frame();
    return object.Parent() ? FrameOf(*object.Parent()) : std::nullopt;
}

std::optional<Rect> FrameAround(const SceneObject& object, const SceneObject* container) {
    const SceneObject* parent = object.Parent();
    if (!parent) return std::nullopt;
    const std::optional<Rect> frame = FrameOf(container ? *container : *parent);
    if (!frame || !container || container == parent) return frame;
    return Transformed(*frame, parent->WorldToLocal() * container->LocalToWorld());
}

void ArrangeTree(const SceneObject& object) {
    if (!object.IsLive()) return;
    ArrangeOne(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) ArrangeTree(object.Child(i));
}

void ArrangeNow(const SceneObject& object) {
    ArrangeAbove(object);
    ArrangeTree(object);
}

}  // namespace engine::ui
