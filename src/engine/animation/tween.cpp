/*
 * Moves, turns and scales objects over time through setters held as member pointers. Each starting
 * function captures the present value and hands a `Tween` to `Start`, which files it in a
 * `Carrier` component on the object itself. `Animate` then advances that list and drops what has
 * finished. Stopping, pausing and asking look up the same component, and find nothing to do if it
 * was never added.
 */
#include "engine/animation/tween.h"

#include <vector>

#include "engine/animation/animations.h"

namespace engine::tween {
namespace {

enum class Kind { Move, Turn, Scale };

struct Tween {
    Kind kind;
    void (SceneObject::*set)(const Vec3&);
    Vec3 from;
    Vec3 to;
    float seconds;
    Easing easing;
    float elapsed = 0;
    bool paused = false;

    bool IsDone() const { return elapsed >= seconds; }
    Vec3 Value() const {
        // A tween of zero seconds counts as done from the start, so it skips the division by
        // `seconds`.
        return IsDone() ? to : glm::mix(from, to, Ease(easing, elapsed / seconds));
    }
};

/// Carries an object's tweens. It is added with the first of them and stays.
class Carrier final : public Animated {
public:
    std::vector<Tween> tweens;

private:
    void Animate(float gameSeconds) override {
        for (Tween& tween : tweens) {
            if (tween.paused) continue;
            tween.elapsed += gameSeconds;
            (Object().*tween.set)(tween.Value());
        }
        // The end value was set above, so a finished tween can go. One of zero seconds that is
        // paused before its first step is already done, and must stay until it has been applied.
        std::erase_if(tweens, [](const Tween& tween) { return !tween.paused && tween.IsDone(); });
    }
};

void Start(SceneObject& object, const Tween& tween) {
    std::vector<Tween>& tweens = object.GetOrAddComponent<Carrier>().tweens;
    // Matching by kind, not by setter, lets a local move replace a move in the world.
    std::erase_if(tweens, [&](const Tween& old) { return old.kind == tween.kind; });
    tweens.push_back(tween);
}

void SetPaused(SceneObject& object, bool paused) {
    if (auto* carrier = object.GetComponent<Carrier>()) {
        for (Tween& tween : carrier->tweens) tween.paused = paused;
    }
}

}  // namespace

void MoveTo(SceneObject& object, const Vec3& position, float seconds, Easing easing) {
    Start(object,
          {Kind::Move, &SceneObject::SetPosition, object.Position(), position, seconds, easing});
}

void MoveLocalTo(SceneObject& object, const Vec3& localPosition, float seconds, Easing easing) {
    Start(object, {Kind::Move, &SceneObject::SetLocalPosition, object.LocalPosition(),
                   localPosition, seconds, easing});
}

void RotateTo(SceneObject& object, const Vec3& degrees, float seconds, Easing easing) {
    // Every rotation has a second set of angles. Starting from the nearer set avoids a tumble.
    const auto turnFrom = [&](const Vec3& from) {
        return Vec3(AngleBetween(from.x, degrees.x), AngleBetween(from.y, degrees.y),
                    AngleBetween(from.z, degrees.z));
    };
    const Vec3 angles = object.EulerAngles();
    const Vec3 direct = turnFrom(angles);
    const Vec3 flipped = turnFrom({180 - angles.x, angles.y + 180, angles.z + 180});
    // From (180, 0, 180) to (0, 180, 0) the direct turn is half a circle on each axis, while the
    // flipped one is nothing at all.
    const Vec3 turn = LengthSquared(flipped) < LengthSquared(direct) ? flipped : direct;
    // Starting from `degrees - turn` makes a plain mix go the short way: from 350 to 10 the turn
    // is 20, so the angle runs from -10 to 10.
    Start(object,
          {Kind::Turn, &SceneObject::SetEulerAngles, degrees - turn, degrees, seconds, easing});
}

void ScaleTo(SceneObject& object, const Vec3& localScale, float seconds, Easing easing) {
    Start(object, {Kind::Scale, &SceneObject::SetLocalScale, object.LocalScale(), localScale,
                   seconds, easing});
}

void Stop(SceneObject& object) {
    if (auto* carrier = object.GetComponent<Carrier>()) carrier->tweens.clear();
}

void Pause(SceneObject& object) {
    SetPaused(object, true);
}

void Resume(SceneObject& object) {
    SetPaused(object, false);
}

bool IsTweening(const SceneObject& object) {
    const auto* carrier = object.GetComponent<Carrier>();
    return carrier && !carrier->tweens.empty();
}

}  // namespace engine::tween
