#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/hit.h"
#include "engine/scene/component.h"

namespace engine {

/// Lets gravity, pushes and collisions move its object, unless it is kinematic.
///
/// Its form is the object's first convex collider that is no trigger; without one it flies through
/// everything. Code may move the object at any time. All vectors are in the world's axes.
class RigidBody final : public Component {
public:
    static void Describe(Description<RigidBody>& type);

    /// A kinematic body stands still, has no velocity and ignores pushes.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);

    void AddImpulse(const Vec3& impulse);

    /// Each acts for the length of one fixed step.
    void AddForce(const Vec3& force);
    void AddTorque(const Vec3& torque);

    void OnEnable() override;
    void OnDisable() override;

    float mass = 1;
    bool useGravity = true;

    /// Speed falls by the factor e in 1 / `drag` seconds.
    float drag = 0;
    float angularDrag = 0.05f;
    float friction = 0.6f;
    float bounciness = 0;

    /// Keeps a fast body from passing through thin things.
    bool continuous = false;

    /// Degrees a second, for both.
    float maxSpin = 1200;
    Vec3 angularVelocity{0};
    Vec3 velocity{0};

    /// Raised with each collider that it has come to touch.
    Event<const Hit&> onCollision;

private:
    friend class Dynamics;

    static constexpr float kLightest = 1e-4f;

    void Halt();

    bool kinematic_ = false;

    /// Waits for the step, which knows the inertia.
    Vec3 angularImpulse_{0};
};

}  // namespace engine
