#pragma once

#include "engine/animation/easing.h"
#include "engine/scene/scene_object.h"

/// Moves objects to a value over some game seconds, starting from where they are at the call.
///
/// An object has at most one move, one turn and one scaling under way: a new one replaces the old.
/// Tweens wait while their object is not live, and end with it.
namespace engine::tween {

inline constexpr Easing kDefaultEasing = Easing::OutCubic;

void MoveTo(SceneObject& object, const Vec3& position, float seconds,
            Easing easing = kDefaultEasing);
void MoveLocalTo(SceneObject& object, const Vec3& localPosition, float seconds,
                 Easing easing = kDefaultEasing);

/// To Euler angles in the world, each of them the short way round.
void RotateTo(SceneObject& object, const Vec3& degrees, float seconds,
              Easing easing = kDefaultEasing);
void ScaleTo(SceneObject& object, const Vec3& localScale, float seconds,
             Easing easing = kDefaultEasing);

/// Leaves the object where it has got to.
void Stop(SceneObject& object);

/// Holds the tweens that are under way. One started later runs as usual.
void Pause(SceneObject& object);
void Resume(SceneObject& object);

/// Paused ones count.
bool IsTweening(const SceneObject& object);

}  // namespace engine::tween
