/*
 * Places and sizes objects against a frame found from a container or the object's surroundings.
 * Anchor sets the position and Stretch the size, though Stretch also centres its widget when
 * nothing else places it. Apply reads the widget's edges, so on a shared object the size has to be
 * settled before the position. Without a frame, neither changes its object.
 */
#include "engine/ui/anchor.h"

#include "engine/ui/grid.h"
#include "engine/ui/widget.h"

namespace engine::ui {
namespace {

/// Whether a table or grid above the object puts it in its place.
bool IsPlacedByParent(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return parent && (parent->GetComponent<Table>() || parent->GetComponent<Grid>());
}

void MoveTo(SceneObject& object, const Vec2& position) {
    if (position != Vec2(object.LocalPosition())) {
        object.SetLocalPosition(Vec3(position, object.LocalPosition().z));
    }
}

}  // namespace

void Anchor::Describe(Description<Anchor>& type) {
    type.Field("container", &Anchor::container).Field("side", &Anchor::side);
    type.Field("relativeOffset", &Anchor::relativeOffset).Field("offset", &Anchor::offset);
    type.Field("runsOnce", &Anchor::runsOnce);
}

void Anchor::Apply() {
    const std::optional<Rect> frame = FrameAround(Object(), container);
    if (!frame) return;

    Vec2 position = PointOn(*frame, side) + frame->Size() * relativeOffset + offset;
    if (const auto* widget = Object().GetComponent<Widget>()) {
        // A fraction of 0.5 names no edge on that axis, so the mask is 0 there and the origin
        // stays on the point. With the frame's edge at x = 100 and the widget's own edge at 20,
        // the origin goes to 80.
        const auto atEdge = glm::notEqual(Fraction(side), Vec2(0.5f));
        position -= PointOn(widget->LocalRect(), side) * Vec2(atEdge);
    }
    MoveTo(Object(), position);
}

void Anchor::PlaceLike(Anchor& other) {
    other.Apply();
    const SceneObject& target = other.Object();
    const std::optional<Rect> frame = FrameAround(target, other.container);
    if (!frame || !HasArea(*frame)) return;

    const auto* widget = target.GetComponent<Widget>();
    const Vec2 middle =
        Vec2(target.LocalPosition()) + (widget ? widget->LocalRect().Center() : Vec2(0));
    container = other.container ? other.container.Get() : target.Parent();
    side = Side::Center;
    // This inverts the sum in Apply: in a frame 200 wide centred on 0, a middle at 50 gives 0.25,
    // and 0.25 * 200 leads back to 50. The division needs the area checked above.
    relativeOffset = (middle - frame->Center()) / frame->Size();
    offset = Vec2(0);
    Apply();
}

void Anchor::Arrange() {
    // The widget's edges must be final, whichever of the two components comes first.
    auto* stretch = Object().GetComponent<Stretch>();
    if (stretch && stretch->IsRunning()) stretch->Arrange();

    Apply();
    if (runsOnce) SetEnabled(false);
}

void Stretch::Describe(Description<Stretch>& type) {
    type.Field("container", &Stretch::container).Field("axes", &Stretch::axes);
    type.Field("margin", &Stretch::margin).Field("relativeSize", &Stretch::relativeSize);
}

void Stretch::Arrange() {
    auto* widget = Object().GetComponent<Widget>();
    const bool hugs = container && container->Parent() == &Object();
    const std::optional<Rect> frame =
        hugs ? ContentBounds(*container).value_or(Rect()) : FrameAround(Object(), container);
    if (!widget || !frame) return;

    const Rect room = Inset(*frame, margin);
    const glm::bvec2 stretched(axes != Axes::Vertical, axes != Axes::Horizontal);
    const Vec2 before = widget->size;
    widget->Resize(room.Size() * relativeSize);
    // Takes the new size only on stretched axes and puts the old one back on the other.
    widget->size = glm::mix(before, widget->size, stretched);

    // When hugging, the frame comes from a child, which would move along with this object.
    if (hugs || Object().GetComponent<Anchor>() || IsPlacedByParent(Object())) return;
    const Vec2 centred = room.Center() - widget->LocalRect().Center();
    MoveTo(Object(), glm::mix(Vec2(Object().LocalPosition()), centred, stretched));
}

}  // namespace engine::ui
