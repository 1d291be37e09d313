#include "engine/ui/hit_area.h"

#include "engine/ui/layout.h"
#include "engine/ui/side.h"
#include "engine/ui/touch_router.h"

namespace engine::ui {

void HitArea::Describe(Description<HitArea>& type) {
    type.Field("autoResize", &HitArea::autoResize).Field("reach", &HitArea::reach);
    type.Field("center", &HitArea::center).Field("size", &HitArea::size);
}

Rect HitArea::LocalRect() const {
    if (!autoResize) return RectAt(center, Side::Center, size);
    return Inset(FrameOf(Object()).value_or(Rect()), reach * -1);
}

void HitArea::OnDisable() {
    TouchRouter::Get().LetGoOf(*this);
}

}  // namespace engine::ui
