/*
 * Scrolls content by measuring where it stands in the view and moving it by the difference to a
 * wanted distance. No distance is stored: `Measure` derives it from the frames at every call. A
 * finger's hold lives in `grip_` and an animated move in `spring_`; grabbing drops the spring and
 * a held view refuses a new one, so the two are never set together. `OnFrame` updates the finger's
 * speed and advances the spring. `CenterOnChild` listens for `flung` and then swaps the spring's
 * target for the stop of a child.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/widget.h"

namespace engine::ui {
namespace {

constexpr float kGlideSeconds = 0.25f;
constexpr float kSpringSeconds = 0.09f;

/// In units a second. It cuts off the endless tail of a spring.
constexpr float kSlowestSpeed = 30;

/// The speed of a finger is averaged over about this long.
constexpr float kSpeedSeconds = 0.05f;

/// The share of a drag beyond either end that the content follows.
constexpr float kOverscroll = 0.35f;
constexpr float kUnitsPerNotch = 60;

float ShareAfterFrame(float seconds) {
    // Exponential decay makes the share independent of the frame rate: two half frames cover as
    // much as a whole one. A frame as long as `seconds` covers 1 - 1/e, about 63%.
    return 1 - std::exp(-Time::Get().RealDelta() / seconds);
}

}  // namespace

void ScrollView::Describe(Description<ScrollView>& type) {
    type.Field("content", &ScrollView::content).Field("direction", &ScrollView::direction);
    type.Field("padding", &ScrollView::padding).Method("ResetPosition", &ScrollView::ResetPosition);
}

void ScrollView::OnWake() {
    Object().GetOrAddComponent<HitArea>();
}

SceneObject* ScrollView::Content() const {
    return content || Object().ChildCount() == 0 ? content.Get() : &Object().Child(0);
}

Vec3 ScrollView::WorldPoint(Side side) const {
    return Object().PointToWorld(Vec3(PointOn(FrameOf(Object()).value_or(Rect()), side), 0));
}

Vec2 ScrollView::Forward() const {
    // The way the content itself moves as the distance grows: up for a vertical list, left for a
    // horizontal one.
    return direction == Direction::Vertical ? Vec2(0, 1) : Vec2(-1, 0);
}

float ScrollView::Along(const Vec3& worldVector) const {
    return glm::dot(Vec2(TransformVector(Object().WorldToLocal(), worldVector)), Forward());
}

ScrollView::Extent ScrollView::Measure() const {
    const std::optional<Rect> view = FrameOf(Object());
    const std::optional<Rect> bounds = Content() ? ContentBounds(*Content()) : std::nullopt;
    if (!view || !bounds) return {};

    // With a view 100 high, content 300 high and a padding of 10, the range is 200 + 20 = 220. At
    // distance 0 the content's top is 10 below the view's, so -10 + 10 gives 0.
    const Vec2 ahead = PointOn(*bounds, Side::TopLeft) - PointOn(*view, Side::TopLeft);
    const float excess = glm::dot(bounds->Size() - view->Size(), glm::abs(Forward()));
    return {glm::dot(ahead, Forward()) + padding, std::max(excess + 2 * padding, 0.0f)};
}

void ScrollView::Place(float distance) {
    if (SceneObject* moved = Content()) {
        // Does not clamp, because a drag has to reach beyond the ends. Only the difference is
        // added, which leaves the other axis alone.
        const Vec2 step = Forward() * (distance - Scrolled());
        moved->SetLocalPosition(moved->LocalPosition() + Vec3(step, 0));
    }
}

void ScrollView::Stop() {
    grip_.reset();
    spring_.reset();
}

void ScrollView::ResetPosition() {
    Stop();
    // Arranged before placing, since `Place` measures the content as it stands at that moment.
    ArrangeNow(Object());
    Place(0);
}

void ScrollView::MoveBy(const Vec3& worldOffset) {
    Stop();
    // With the origin as the point, the goal is a plain offset. A zero offset therefore just
    // brings the content back within its range, as `OnDisable` needs.
    Place(DistanceThatBrings(Vec3(0), worldOffset));
}

float ScrollView::DistanceThatBrings(const Vec3& worldPoint, const Vec3& worldGoal) const {
    const Extent extent = Measure();
    return std::clamp(extent.scrolled + Along(worldGoal - worldPoint), 0.0f, extent.range);
}

void ScrollView::SpringTo(float distance) {
    if (!IsHeld()) spring_ = Spring{std::clamp(distance, 0.0f, Range()), kSpringSeconds};
}

void ScrollView::TurnWheel(float notches) {
    // Counts from the destination, so quick notches add up: two of -1 from rest at 0 aim at 60 and
    // then 120, if the range allows.
    SpringTo(Destination() - notches * kUnitsPerNotch);
}

void ScrollView::Grab() {
    const float scrolled = Scrolled();
    grip_ =
        Grip{.pulled = scrolled, .pulledLastFrame = scrolled, .caughtMoving = spring_.has_value()};
    spring_.reset();
}

void ScrollView::Drag(const Vec3& worldDelta) {
    if (!grip_) return;
    grip_->hasDragged = true;
    grip_->pulled += Along(worldDelta);
    // With a range of 200 and a pull of 300, the content stands at 200 + 0.35 * 100 = 235.
    // `pulled` itself stays unclamped, so a finger that comes back retraces the same path.
    Place(Lerp(std::clamp(grip_->pulled, 0.0f, Range()), grip_->pulled, kOverscroll));
}

void ScrollView::Release() {
    // The grip must be emptied first, because `SpringTo` does nothing while the view is held and
    // the lines below read the new spring.
    const std::optional<Grip> grip = std::exchange(grip_, std::nullopt);
    if (!grip || !(grip->hasDragged || grip->caughtMoving)) return;

    // A spring that starts at the finger's speed is a glide with friction.
    const float rest = Scrolled() + grip->speed * kGlideSeconds;
    SpringTo(rest);
    // A target that clamping has changed is an end of the range, and keeps the shorter spring
    // time.
    if (spring_->target == rest) spring_->seconds = kGlideSeconds;
    // Raised once the spring is set, since `Recenter` reads `Destination` and may replace it.
    flung.Raise();
}

void ScrollView::OnFrame() {
    const float seconds = Time::Get().RealDelta();
    if (grip_) {
        const float step = grip_->pulled - std::exchange(grip_->pulledLastFrame, grip_->pulled);
        grip_->speed = Lerp(grip_->speed, step / seconds, ShareAfterFrame(kSpeedSeconds));
    }
    if (!spring_) return;

    const Extent extent = Measure();
    // The content may have shrunk since the spring was set, so the target is held to the present
    // range.
    const float target = std::min(spring_->target, extent.range);
    const float step = std::abs(target - extent.scrolled) * ShareAfterFrame(spring_->seconds);
    const float next =
        MoveTowards(extent.scrolled, target, std::max(step, kSlowestSpeed * seconds));
    Place(next);
    if (next == target) {
        // Cleared before the event, so a listener can start another spring without losing it.
        spring_.reset();
        settled.Raise();
    }
}

void ScrollView::OnDisable() {
    // Nothing would bring back content that is left beyond an end.
    if (grip_ || spring_) MoveBy(Vec3(0));
}

void CenterOnChild::OnEnable() {
    ScrollView* view = View();
    if (!view) return;
    view->flung.Add(this, &CenterOnChild::Recenter);
    view->settled.Add(this, [this] {
        // A copy, since the callback may assign another.
        if (const std::function<void()> callback = onFinished) callback();
    });
}

void CenterOnChild::OnDisable() {
    if (ScrollView* view = View()) {
        view->flung.RemoveAll(this);
        view->settled.RemoveAll(this);
    }
}

void CenterOnChild::Recenter() {
    ScrollView* view = View();
    if (!view) return;

    // Aims at where the glide would end rather than at the present place. With stops at 0, 100 and
    // 200 and an aim of 130, the view goes to 100; on a tie the earlier child wins.
    const float aim = view->Destination();
    const Vec3 middle = view->WorldPoint(Side::Center);
    std::optional<float> nearest;
    for (const SceneObject* child : Object().Children()) {
        if (!child->IsActive()) continue;
        const float stop = view->DistanceThatBrings(child->Position(), middle);
        if (!nearest || std::abs(stop - aim) < std::abs(*nearest - aim)) nearest = stop;
    }
    if (nearest) view->SpringTo(*nearest);
}

void CenterOnChild::CenterOn(const SceneObject& child, const Vec3& worldPoint) {
    if (ScrollView* view = View()) {
        view->SpringTo(view->DistanceThatBrings(child.Position(), worldPoint));
    }
}

}  // namespace engine::ui
