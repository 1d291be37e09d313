/*
 * Keeps a body's velocities and pushes between steps, and lists the body with `Physics` while it
 * is enabled. Impulses and forces change the velocity at once, whereas torque gathers until the
 * step.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr auto kPushSeconds = static_cast<float>(Time::kFixedStep);

}  // namespace

void RigidBody::Describe(Description<RigidBody>& type) {
    // Goes through the setter, so that setting this property also halts the body.
    type.Property("isKinematic", &RigidBody::IsKinematic, &RigidBody::SetKinematic)
        .Field("mass", &RigidBody::mass)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("friction", &RigidBody::friction)
        .Field("bounciness", &RigidBody::bounciness)
        .Field("continuous", &RigidBody::continuous)
        .Field("maxSpin", &RigidBody::maxSpin);
}

void RigidBody::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (kinematic) Halt();
}

void RigidBody::AddImpulse(const Vec3& impulse) {
    // The floor keeps a mass of 0 from dividing by zero.
    if (!kinematic_) velocity += impulse / std::max(mass, kLightest);
}

void RigidBody::AddForce(const Vec3& force) {
    // With a fixed step of 0.02 s, for instance, a force of 50 gives an impulse of 1, or 0.5 of
    // speed at mass 2.
    AddImpulse(force * kPushSeconds);
}

void RigidBody::AddTorque(const Vec3& torque) {
    if (!kinematic_) angularImpulse_ += torque * kPushSeconds;
}

void RigidBody::OnEnable() {
    Physics::Get().bodies_.push_back(this);
}

void RigidBody::OnDisable() {
    std::erase(Physics::Get().bodies_, this);
    Halt();
}

void RigidBody::Halt() {
    velocity = angularVelocity = angularImpulse_ = Vec3(0);
}

}  // namespace engine
