#pragma once

#include <string>

#include "engine/ui/atlas.h"
#include "engine/ui/widget.h"

namespace engine::ui {

/// The way in which a sprite grows with its fill. The round ones begin at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// Shows one sprite of an atlas, or nothing while the name is empty.
///
/// A sprite with a border keeps its corners at their own size and stretches the rest.
class Sprite : public Widget {
public:
    static void Describe(Description<Sprite>& type);

    /// The sprite's own size in units; zero when the atlas lacks it.
    Vec2 NativeSize() const;
    void UseNativeSize() { size = NativeSize(); }

    std::shared_ptr<Atlas> atlas;
    std::string sprite;

    /// Repeats what would be stretched: a whole number of times between borders, and else from the
    /// top left.
    bool tiled = false;
    bool flipX = false;
    bool flipY = false;

    /// How much of it shows, 0..1.
    float fill = 1;
    FillDirection fillDirection = FillDirection::Right;

protected:
    Vec2 ContentSize() const override { return NativeSize(); }
    void BuildShape(Shape& shape, const ShapeContext& context) const override;
    void AddShapeInputs(Fingerprint& inputs, const ShapeContext& context) const override;
    std::shared_ptr<Material> ShownMaterial() const override;
};

}  // namespace engine::ui
