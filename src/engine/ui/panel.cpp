#include "engine/ui/panel.h"

#include "engine/ui/layout.h"

namespace engine::ui {

void Panel::Describe(Description<Panel>& type) {
    type.Field("depth", &Panel::depth).Field("alpha", &Panel::alpha);
    type.Field("clips", &Panel::clips).Field("softness", &Panel::softness);
}

Rect Panel::ClipRect() const {
    return FrameOf(Object()).value_or(Rect());
}

bool Panel::IsVisible(const Vec3& worldPoint) const {
    return !clips || ClipRect().Contains(Vec2(Object().PointToLocal(worldPoint)));
}

bool Panel::IsVisible(const Widget& widget) const {
    const Mat4 toPanel = Object().WorldToLocal() * widget.Object().LocalToWorld();
    return !clips || HasArea(Intersection(ClipRect(), Transformed(widget.LocalRect(), toPanel)));
}

}  // namespace engine::ui
