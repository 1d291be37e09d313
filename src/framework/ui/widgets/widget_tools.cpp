/*
 * Offers stateless helpers for placing, measuring and animating interface objects, which work on
 * what the caller passes in and keep nothing between calls.
 */
#include "framework/ui/widgets/widget_tools.h"

#include "engine/animation/clip_player.h"
#include "engine/core/time.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/widget.h"

namespace kestrova::WidgetTools {

namespace ui = engine::ui;

// The neutral pose is kept as a local one, so the child ends at the parent's origin. If either is
// null, `child` comes back unchanged.
SceneObject* AddMyChild(SceneObject* parent, SceneObject* child) {
    if (!parent || !child) return child;
    child->SetLocalPose(Vec3(0), Quat(), Vec3(1));
    child->SetLayerWithChildren(parent->Layer());
    child->SetParent(parent, engine::Keep::LocalPose);
    return child;
}

void ExtendWidgetCollider(const SceneObject& object, const Vec2& scale) {
    auto* area = object.GetComponent<ui::HitArea>();
    const auto* widget = object.GetComponent<ui::Widget>();
    if (!area || !widget) return;
    // Taken from the rectangle, so the area grows evenly about the widget's middle: 100 by 40 at a
    // scale of 1.5 becomes 150 by 60.
    area->center = widget->LocalRect().Center();
    area->size = widget->Size() * scale;
}

bool IsPanelUp(const ui::Panel& panel, const Vec3& point) {
    // Compared in the panel's own space; a point exactly on the top edge is not above it.
    return panel.Object().PointToLocal(point).y > panel.ClipRect().Max().y;
}

void LeftOn(ui::CenterOnChild& centering, const SceneObject& target, float width) {
    const ui::ScrollView* view = centering.View();
    if (!view) return;
    // Centring on a point half a width inside the left side puts the target's left edge on that
    // side. The offset is turned into world units first: width 100 under a scale of 0.5 gives 25.
    const Vec3 halfWidth =
        engine::TransformVector(view->Object().LocalToWorld(), {width / 2, 0, 0});
    centering.CenterOn(target, view->WorldPoint(ui::Side::Left) + halfWidth);
}

void PlayAtRealSpeed(const SceneObject* object, std::string_view clip) {
    auto* player = object ? object->GetComponent<engine::ClipPlayer>() : nullptr;
    // A missing object, player or clip ends the call without effect.
    if (!player || !player->Find(clip)) return;
    player->Find(clip)->speed = 1 / engine::Time::Get().Scale();
    player->Play(clip);
}

}  // namespace kestrova::WidgetTools
