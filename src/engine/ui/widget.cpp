/*
 * Works out a widget's rectangle, material and drawn shape, and measures whole trees of widgets.
 * The rectangle follows from `Size`, and feeds both the corners and the fingerprint by which
 * `CurrentShape` tells whether its cached shape still holds.
 */
#include "engine/ui/widget.h"

#include "engine/render/material.h"
#include "engine/resources/resources.h"
#include "engine/ui/panel.h"
#include "engine/ui/toolkit.h"

namespace engine::ui {

void Widget::Describe(Description<Widget>& type) {
    type.Field("size", &Widget::size).Field("pivot", &Widget::pivot);
    type.Field("color", &Widget::color).Field("alpha", &Widget::alpha);
    type.Field("depth", &Widget::depth).Field("keepsColor", &Widget::keepsColor);
    type.Field("material", &Widget::material);
}

Vec2 Widget::Size() const {
    if (size.x != 0 && size.y != 0) return size;
    // Chooses per axis: a size of (200, 0) with content of (80, 30) gives (200, 30).
    return glm::mix(size, ContentSize(), glm::equal(size, Vec2(0)));
}

std::array<Vec3, 4> Widget::LocalCorners() const {
    std::array<Vec3, 4> corners{};
    std::ranges::transform(CornersOf(LocalRect()), corners.begin(),
                           [](const Vec2& corner) { return Vec3(corner, 0); });
    return corners;
}

void Widget::SetShader(std::string_view name) {
    material = Toolkit::Get().MaterialFor(name);
}

std::string_view Widget::ShaderName() const {
    return ShownMaterial()->ShaderName();
}

// The fallback is not stored, so `material` stays null until someone sets it.
std::shared_ptr<Material> Widget::ShownMaterial() const {
    return material ? material : Toolkit::Get().MaterialFor(kColoredShader);
}

const Shape& Widget::CurrentShape(const ShapeContext& context) {
    Fingerprint inputs;
    // An input that a subclass leaves out of `AddShapeInputs` can change without the shape being
    // rebuilt.
    AddShapeInputs(inputs.Add(LocalRect(), material), context);
    if (shapeInputs_.Update(inputs)) {
        // One counter serves all widgets and is raised before use, so an id of 0 means that
        // nothing has been built yet.
        static std::uint64_t lastShapeId = 0;
        shapeId_ = ++lastShapeId;
        shape_ = {};
        BuildShape(shape_, context);
    }
    return shape_;
}

std::optional<Rect> ContentBounds(const SceneObject& object) {
    if (!object.IsActive()) return std::nullopt;

    std::optional<Rect> bounds;
    const auto* widget = object.GetComponent<Widget>();
    // A disabled or empty widget adds nothing itself, but its children are still measured.
    if (widget && widget->IsEnabled() && HasArea(widget->LocalRect())) bounds = widget->LocalRect();

    const auto* panel = object.GetComponent<Panel>();
    for (std::size_t i = 0; i < object.ChildCount() && !(panel && panel->clips); ++i) {
        if (const auto child = ContentBounds(object.Child(i))) {
            // The first child is joined with itself, so the box does not stretch to the origin.
            bounds = Union(bounds.value_or(*child), *child);
        }
    }
    if (!bounds) return std::nullopt;
    // Child boxes arrive in this object's space, so one step takes the total to the parent's.
    return Transformed(
        *bounds, Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale()));
}

}  // namespace engine::ui
