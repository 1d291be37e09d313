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
    return texture ? Vec2(texture->Width(), texture->Height()) * glm::abs(uvRect.Size()) : Vec2(0);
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
