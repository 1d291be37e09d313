#include "engine/ui/picture.h"

#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace engine::ui {

void Picture::Describe(Description<Picture>& type) {
    type.Inherit<Widget>().Field("texture", &Picture::texture);
    type.Field("uvRect", &Picture::uvRect).Field("covers", &Picture::covers);
}

std::string_view Picture::TextureName() const {
    return texture ? texture->Name() : std::string_view();
}

Vec2 Picture::ContentSize() const {
    if (!texture) return Vec2(0);
    const Vec2 pixels = Vec2(texture->Width(), texture->Height()) * glm::abs(uvRect.Size());

    // When only one side is given, the other keeps the proportions.
    if (size.x != 0 && size.y == 0 && pixels.x > 0) return pixels * (size.x / pixels.x);
    if (size.y != 0 && size.x == 0 && pixels.y > 0) return pixels * (size.y / pixels.y);
    return pixels;
}

void Picture::AddShapeInputs(Fingerprint& inputs, const ShapeContext&) const {
    inputs.Add(texture, uvRect, covers);
}

void Picture::BuildShape(Shape& shape, const ShapeContext&) const {
    const Rect rect = LocalRect();
    if (!texture || !HasArea(rect)) return;

    const Vec2 stretch = rect.Size() / ContentSize();
    const Vec2 shown = covers ? stretch / std::max(stretch.x, stretch.y) : Vec2(1);
    shape.AddQuad({ShownMaterial(), texture}, rect,
                  RectAt(uvRect.Center(), Side::Center, uvRect.Size() * shown));
}

}  // namespace engine::ui
