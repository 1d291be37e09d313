/*
 * Turns the frame's touches into presses, drags, clicks and scrolling. `Route` opens a hold when a
 * finger lands on a hit area, and that hold keeps the finger's area, root and scroll view until it
 * lifts, wherever it moves meanwhile. Listeners are told through `Tell`, and may change the scene
 * as they hear, so the holds use references that are checked again between messages. `HitAt`
 * decides what a touch, a click and a turn of the wheel land on.
 */
#include "engine/ui/touch_router.h"

#include "engine/ui/placement.h"
#include "engine/ui/root.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toolkit.h"

namespace engine::ui {
namespace {

/// A finger that strays further than this many units is dragging.
constexpr float kDragThreshold = 10;

// One refusal among the listeners is enough. An area without listeners takes touches, since
// nothing refuses.
bool TakesTouches(const HitArea& area) {
    return std::ranges::all_of(area.Object().GetComponents<TouchListener>(),
                               &TouchListener::TakesTouches);
}

// The clip is compared in pixels, but the rectangle in the object's own space, so that turned and
// scaled areas are hit correctly. An object flattened to zero scale is ruled out before the point
// is converted.
bool IsHit(const Placement& placement, const HitArea& area, const Vec2& pixel, const Vec3& point) {
    if (placement.clip && !placement.clip->rect.Contains(pixel)) return false;
    const SceneObject& object = area.Object();
    const Vec3 scale = object.WorldScale();
    return scale.x * scale.y != 0 && area.LocalRect().Contains(Vec2(object.PointToLocal(point)));
}

// Looks no further than the nearest view: if that one is stopped or has nothing to scroll, the
// answer is null even when another lies further out.
ScrollView* ScrollViewAround(const HitArea& area) {
    auto* view = area.Object().GetComponentInParents<ScrollView>();
    return view && view->IsRunning() && view->Range() > 0 ? view : nullptr;
}

}  // namespace

bool TouchRouter::HoldsFinger(int id) const {
    return std::ranges::any_of(holds_, [id](const Hold& hold) { return hold.finger.id == id; });
}

HitArea* TouchRouter::HitAt(const Vec2& pixel) const {
    HitArea* frontmost = nullptr;
    for (const Root* root : Toolkit::Get().Roots()) {
        const Vec3 point = root->ScreenToWorld(pixel);
        for (const Placement& placement : PlaceAll(*root)) {
            auto* area = placement.object->GetComponent<HitArea>();
            if (area && area->IsRunning() && root->eventMask.Has(placement.object->Layer()) &&
                IsHit(placement, *area, pixel, point)) {
                // No early exit: a later match replaces an earlier one, so the last in root and
                // placement order wins.
                frontmost = area;
            }
        }
    }
    return frontmost;
}

void TouchRouter::Route() {
    // Ended holds stay until the next call, which keeps `HoldsFinger` true for the rest of the
    // frame in which the finger lifts.
    std::erase_if(holds_, [](const Hold& hold) { return hold.isOver; });

    const Input& input = Input::Get();
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == Touch::Phase::Began) Begin(touch);
        for (Hold& hold : holds_) {
            if (hold.finger.id != touch.id) continue;
            if (hold.finger.position != touch.position) Move(hold, touch.position);
            if (touch.IsOver()) End(hold, touch.phase == Touch::Phase::Ended);
        }
    }
    if (input.Wheel() != 0) TurnWheel(input.Wheel());
}

/// Any listener may hide or destroy the object; the rest then hear no more.
template <class Message>
void TouchRouter::Tell(Hold& hold, Message message) {
    if (!hold.pressed) return;
    // Messages can nest, as when a listener's action leads to `LetGoOf`, so the outer finger is
    // put back afterwards.
    Finger* const outer = std::exchange(current_, &hold.finger);
    for (Component* component : hold.pressed->Object().GetComponents<Component>()) {
        auto* listener = dynamic_cast<TouchListener*>(component);
        if (listener && hold.pressed && !component->IsDestroyed()) message(*listener);
    }
    current_ = outer;
}

// The hold is kept even if the listeners refuse the press, so the finger still counts as held and
// can still scroll. A view that another finger already holds is not grabbed again.
void TouchRouter::Begin(const Touch& touch) {
    HitArea* area = HitAt(touch.position);
    if (!area) return;

    Hold& hold = holds_.emplace_back();
    hold.finger = {touch.id, touch.position, touch.position};
    hold.root = area->Object().GetComponentInParents<Root>();
    if (ScrollView* view = ScrollViewAround(*area); view && !view->IsHeld()) {
        hold.scrollView = view;
        hold.finger.dragCancelsClick = true;
        view->Grab();
    }
    if (TakesTouches(*area)) hold.pressed = area;
    Tell(hold, [](TouchListener& listener) { listener.OnPress(true); });
}

void TouchRouter::Move(Hold& hold, const Vec2& position) {
    const Vec2 previous = std::exchange(hold.finger.position, position);
    if (!hold.root) return;

    // The list catches up with the finger once that is known to be dragging.
    const Vec2 from = hold.hasWandered ? previous : hold.finger.pressPosition;
    if (glm::distance(position, from) > kDragThreshold * hold.root->PixelsPerUnit()) {
        hold.hasWandered = true;
    }
    if (hold.hasWandered && hold.scrollView) {
        hold.scrollView->Drag(hold.root->ScreenToWorld(position) - hold.root->ScreenToWorld(from));
    }
    // Listeners hear every step, even those below the threshold.
    Tell(hold, [&](TouchListener& listener) { listener.OnDrag(position - previous); });
}

void TouchRouter::End(Hold& hold, bool lifted) {
    hold.isOver = true;
    if (hold.scrollView) hold.scrollView->Release();

    // Settled before the release is told, because a listener may move or hide things in response.
    // A cancelled touch, or one that ends over another area, gives no click.
    const bool clicks = lifted && hold.pressed &&
                        !(hold.hasWandered && hold.finger.dragCancelsClick) &&
                        HitAt(hold.finger.position) == hold.pressed;
    Tell(hold, [](TouchListener& listener) { listener.OnPress(false); });
    // Asked again, since the release may have lost the press or made a listener refuse.
    if (!clicks || !hold.pressed || !TakesTouches(*hold.pressed)) return;

    // A click is whole: a button that hides its screen must not silence its own click sound.
    hold.isClicking = true;
    Tell(hold, [](TouchListener& listener) { listener.OnClick(); });
}

void TouchRouter::LetGoOf(const HitArea& area) {
    for (Hold& hold : holds_) {
        if (hold.pressed != &area || hold.isClicking) continue;
        // The copy still refers to the area, so its listeners can hear of the loss. The hold is
        // cleared first, which stops a `Tell` under way on it and rules out a later click.
        Hold lost = hold;
        hold.pressed = nullptr;
        Tell(lost, [](TouchListener& listener) { listener.OnPressLost(); });
    }
}

void TouchRouter::TurnWheel(float notches) const {
    const HitArea* area = HitAt(Input::Get().MousePosition());
    if (ScrollView* view = area ? ScrollViewAround(*area) : nullptr) view->TurnWheel(notches);
}

}  // namespace engine::ui
