#pragma once

#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// Turns a model after one finger that the interface does not hold: all the way round, and a little
/// up and down.
class ModelOrbit {
public:
    ModelOrbit() = default;

    /// From these Euler angles.
    explicit ModelOrbit(const Vec3& angles)
        : angles_(angles), targetPitch(angles.x), targetYaw(angles.y), orginPitch(angles.x) {}

    /// Once a frame. The model closes `speed` times the rest of the way in a second.
    void Turn(SceneObject& model, float speed);

    /// Poses close enough together to measure the model by, all the way round from `angles` and
    /// as far up and down as the orbit lets it go.
    static std::vector<Vec3> Reach(const Vec3& angles);

private:
    void Follow(const engine::Touch& touch, const SceneObject& model);

    Vec3 angles_{0};
    float targetPitch = 0;
    float targetYaw = 0;
    float orginPitch = 0;
    std::optional<int> fingerId;
    Vec2 preTouch{0};
};

}  // namespace kestrova
