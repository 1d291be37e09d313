#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

/// Shows a texture of its own, or nothing while there is none. Its native size is a unit a pixel.
class Picture : public Widget {
public:
    static void Describe(Description<Picture>& type);

    /// Empty without a texture.
    std::string_view TextureName() const;

    std::shared_ptr<Texture> texture;

    /// The part that shows, from the top left; beyond 0..1 the texture's own wrap decides.
    Rect uvRect{0, 0, 1, 1};

    /// Keeps the proportions and crops what does not fit, instead of stretching.
    bool covers = false;

protected:
    Vec2 ContentSize() const override;
    void BuildShape(Shape& shape, const ShapeContext& context) const override;
    void AddShapeInputs(Fingerprint& inputs, const ShapeContext& context) const override;
};

}  // namespace engine::ui
