#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/fingerprint.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/shape.h"
#include "engine/ui/side.h"

namespace engine::ui {

inline constexpr std::string_view kColoredShader = "Unlit/Transparent Colored";
inline constexpr std::string_view kGrayShader = "Unlit/Transparent Gray";

/// What a widget's shape depends on besides its own fields.
struct ShapeContext {
    float pixelsPerUnit = 1;

    /// The sprite that a button wants shown for the moment, or empty.
    std::string_view standIn;
};

/// A rectangle of the interface; an object has at most one. A plain `Widget` draws nothing, and
/// serves as a frame for anchors, a hit area or a group to fade.
///
/// Fields may be written at any time. Disabling a widget hides it alone, not its children. A kind
/// that draws overrides `BuildShape` and `AddShapeInputs`.
class Widget : public Component {
public:
    static void Describe(Description<Widget>& type);

    /// `size`, with the content's own size on each axis that is 0 there.
    Vec2 Size() const;

    /// Sets `size` to a worked-out value, for which 0 means nothing at all.
    void Resize(const Vec2& exact) { size = glm::max(exact, kTinyLength); }
    Rect LocalRect() const { return RectAt(Vec2(0), pivot, Size()); }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> LocalCorners() const;

    /// Gives this widget the shared material of a shader, such as `kGrayShader`.
    void SetShader(std::string_view name);
    std::string_view ShaderName() const;

    /// Built again only when something that it is made from has changed.
    const Shape& CurrentShape(const ShapeContext& context);

    /// Differs between any two shapes ever built.
    std::uint64_t ShapeId() const { return shapeId_; }

    Vec2 size{0};

    /// The place of the rectangle that lies at the object's origin.
    Side pivot = Side::Center;

    /// Tints this widget alone, whereas `alpha` also fades everything below it.
    Color color;
    float alpha = 1;

    /// Adds to the parent's. Within a panel depth, greater is in front; ties go in tree order.
    int depth = 0;

    /// Spares this widget and those below it the content colour of a button above.
    bool keepsColor = false;

    /// Null for the usual one.
    std::shared_ptr<Material> material;

protected:
    virtual Vec2 ContentSize() const { return Vec2(0); }
    virtual void BuildShape(Shape& /*shape*/, const ShapeContext& /*context*/) const {}

    /// Adds all that `BuildShape` reads, but for the rectangle and the material.
    virtual void AddShapeInputs(Fingerprint& /*inputs*/, const ShapeContext& /*context*/) const {}
    virtual std::shared_ptr<Material> ShownMaterial() const;

private:
    Shape shape_;
    Fingerprint shapeInputs_;
    std::uint64_t shapeId_ = 0;
};

/// The box round the shown widgets at and below `object`, in the space of its parent; none when
/// there are none. What a clipping panel holds does not count.
std::optional<Rect> ContentBounds(const SceneObject& object);

}  // namespace engine::ui
