#pragma once

#include <functional>
#include <optional>

#include "engine/core/event.h"
#include "engine/ui/grid.h"
#include "engine/ui/rects.h"

namespace engine::ui {

/// Moves its content through the frame of its object, by finger or wheel and in real time. A
/// clipping `Panel` on the same object hides what lies outside. Disabled, it leaves the content be.
///
/// Distances are units scrolled: 0 where the content begins, at the top or the left, and `Range`
/// where it ends.
class ScrollView final : public Component {
public:
    static void Describe(Description<ScrollView>& type);

    float Scrolled() const { return Measure().scrolled; }
    float Range() const { return Measure().range; }

    /// These two act at once, and end any movement without raising `settled`. A move keeps the
    /// content within its range.
    void ResetPosition();
    void MoveBy(const Vec3& worldOffset);

    void SpringTo(float distance);

    /// The distance within the range at which a point of the content comes nearest to `worldGoal`.
    float DistanceThatBrings(const Vec3& worldPoint, const Vec3& worldGoal) const;

    /// Where the present movement will end.
    float Destination() const { return spring_ ? spring_->target : Scrolled(); }

    /// A place of the view's frame, in the world.
    Vec3 WorldPoint(Side side) const;

    /// Null when there is nothing to move.
    SceneObject* Content() const;

    /// What the touch router does with it.
    void Grab();
    void Drag(const Vec3& worldDelta);
    void Release();
    void TurnWheel(float notches);
    bool IsHeld() const { return grip_.has_value(); }
    bool IsDragged() const { return grip_ && grip_->hasDragged; }

    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override;

    /// One of its children; null for the first.
    Ref<SceneObject> content;
    Direction direction = Direction::Vertical;

    /// The room left before and after the content.
    float padding = 0;

    /// A finger has let go of it in motion; then, it has come to rest.
    Event<> flung;
    Event<> settled;

private:
    struct Extent {
        float scrolled = 0;
        float range = 0;
    };

    struct Grip {
        /// Where the content would be if its ends did not hold it back.
        float pulled = 0;
        float pulledLastFrame = 0;
        float speed = 0;
        bool hasDragged = false;
        bool caughtMoving = false;
    };

    /// The rest of the way shrinks by a factor of e in `seconds`.
    struct Spring {
        float target = 0;
        float seconds = 0;
    };

    Vec2 Forward() const;
    float Along(const Vec3& worldVector) const;
    Extent Measure() const;
    void Place(float distance);
    void Stop();

    std::optional<Grip> grip_;
    std::optional<Spring> spring_;
};

/// On the content of a `ScrollView`: makes every drag end with a child in the middle of the view,
/// or as near to it as the ends of the list allow.
class CenterOnChild final : public Component {
public:
    /// Springs to the child that is nearest to the middle.
    void Recenter();

    /// Springs until `child` is at `worldPoint`.
    void CenterOn(const SceneObject& child, const Vec3& worldPoint);

    /// Null when it lies in none.
    ScrollView* View() const { return Object().GetComponentInParents<ScrollView>(); }

    void OnEnable() override;
    void OnDisable() override;

    /// Called whenever the view comes to rest; may be empty.
    std::function<void()> onFinished;
};

}  // namespace engine::ui
