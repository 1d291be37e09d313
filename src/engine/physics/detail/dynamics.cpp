/*
 * Simulates free bodies in a Bullet world that is refilled from the scene on each call. Step first
 * matches one twin to each body, copies the bodies in, and lets in the colliders that lie within
 * their reach. It then advances in short steps, noting new touches after each, and copies poses
 * and velocities back to the scene. That order matters: the admission of obstacles reads the
 * twins' poses, which CopyIn sets. Shapes come from each collider's Solid and are shared with the
 * twins.
 */
#include "engine/physics/detail/dynamics.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/physics/detail/conversions.h"
#include "engine/physics/detail/solid.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr float kFormlessRadius = 0.5f;

/// Added to how far a body could get in a step, for what gravity and collisions add meanwhile.
constexpr float kSpareReach = 1;

struct AnyPenetration final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // The library also reports pairs that are close but apart, with a positive distance. Only
        // contact or penetration counts.
        found = found || point.getDistance() <= 0;
        return 0;
    }

    bool found = false;
};

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& pose) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(pose, min, max);
    return {FromBullet(min), FromBullet(max)};
}

/// The library takes the share of speed that is lost in a second.
float ToDamping(float drag) {
    // The library multiplies speed by (1 - damping) to the power of the step's seconds, so this
    // leaves e^(-drag * t) after t seconds. A drag of 1 gives a damping of about 0.63, and about
    // 0.37 of the speed is left after one second.
    return 1 - std::exp(-drag);
}

/// How `twin` touches the other party of `manifold`, if it is a party and they do touch.
std::optional<Hit> TouchIn(const btPersistentManifold& manifold, const btRigidBody& twin) {
    const bool isFirst = manifold.getBody0() == &twin;
    if (!isFirst && manifold.getBody1() != &twin) return std::nullopt;
    const btCollisionObject& other = *(isFirst ? manifold.getBody1() : manifold.getBody0());
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // A point with a gap still counts if the solver pushed there, since the bodies did then
        // act on each other.
        if (point.getDistance() > 0 && point.getAppliedImpulse() == 0) continue;
        // The library's normal points from its second body to its first. The sign is turned where
        // needed so that the hit's normal points out of the other party, towards the twin.
        return Hit{static_cast<Collider*>(other.getUserPointer()),
                   FromBullet(isFirst ? point.m_positionWorldOnB : point.m_positionWorldOnA),
                   FromBullet(isFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB)};
    }
    return std::nullopt;
}

}  // namespace

Dynamics::Dynamics() : formless_(std::make_shared<btSphereShape>(kFormlessRadius)) {
    world_.setForceUpdateAllAabbs(false);
}

Dynamics::~Dynamics() {
    // Takes every twin out of the world first, because movers_ is destroyed before world_, which
    // holds bare pointers to the twins.
    MatchMovers({});
}

std::vector<Dynamics::Collision> Dynamics::Step(float seconds, std::span<RigidBody* const> bodies,
                                                std::span<Collider* const> colliders) {
    MatchMovers(bodies);
    if (movers_.empty()) return {};
    for (Mover& mover : movers_) CopyIn(mover);
    AdmitObstacles(seconds, colliders);

    std::vector<Collision> collisions;
    // Rounding up keeps a step from exceeding the fixed one: a call worth 2.5 fixed steps runs 3
    // steps of about 0.83 each.
    const int steps = static_cast<int>(std::ceil(seconds / Time::kFixedStep));
    for (int step = 0; step < steps; ++step) {
        // With 0 substeps the library advances by exactly the time given, without saving a
        // remainder or interpolating poses.
        world_.stepSimulation(seconds / static_cast<float>(steps), 0);
        // Collected after each step, so that a touch that begins and ends within one call is still
        // seen.
        for (Mover& mover : movers_) CollectCollisions(mover, collisions);
    }
    for (const Mover& mover : movers_) CopyOut(mover);
    return collisions;
}

bool Dynamics::Overlap(Solid& first, Solid& second) {
    AnyPenetration penetration;
    world_.contactPairTest(&first.Obstacle(), &second.Obstacle(), penetration);
    return penetration.found;
}

Collider* Dynamics::FormOf(const RigidBody& body) {
    for (Collider* collider : body.Object().GetComponents<Collider>()) {
        // The first collider that fits gives the body its form; a further one on the same object
        // adds nothing to the twin's shape.
        if (collider->IsRunning() && !collider->isTrigger && collider->Placed().IsConvex()) {
            return collider;
        }
    }
    return nullptr;
}

const std::shared_ptr<btCollisionShape>& Dynamics::ShapeOf(const RigidBody& body) const {
    const Collider* form = FormOf(body);
    return form ? form->Placed().Shape() : formless_;
}

void Dynamics::MatchMovers(std::span<RigidBody* const> bodies) {
    std::erase_if(movers_, [&](const Mover& mover) {
        const bool isFree = std::ranges::find(bodies, mover.body.Get()) != bodies.end();
        // A Solid makes a new shape when its figure or scale changes, so comparing pointers is
        // enough to notice it. The body is followed only if it is still in the list.
        if (isFree && mover.shape == ShapeOf(*mover.body)) return false;
        world_.removeRigidBody(mover.twin.get());
        return true;
    });

    for (RigidBody* body : bodies) {
        const auto isIts = [&](const Mover& mover) { return mover.body == body; };
        if (std::ranges::any_of(movers_, isIts)) continue;
        const std::shared_ptr<btCollisionShape>& shape = ShapeOf(*body);
        // The mass of 1 is provisional but must not be 0, or the library would register the twin
        // as static. CopyIn sets the real one before the first step.
        auto twin = std::make_unique<btRigidBody>(1, nullptr, shape.get());
        twin->setUserPointer(FormOf(*body));
        // A sleeping twin would ignore the velocities that CopyIn writes.
        twin->setActivationState(DISABLE_DEACTIVATION);
        twin->setFlags(BT_DISABLE_WORLD_GRAVITY);
        twin->setWorldTransform(ToBullet(body->Object().Position(), Quat()));
        // A mask of 0 lets a formless body pass through everything, while bodies with a form meet
        // obstacles and each other.
        world_.addRigidBody(twin.get(), btBroadphaseProxy::DefaultFilter,
                            shape == formless_ ? 0 : btBroadphaseProxy::AllFilter);
        movers_.push_back({body, shape, std::move(twin)});
    }
}

void Dynamics::CopyIn(Mover& mover) {
    RigidBody& body = *mover.body;
    btRigidBody& twin = *mover.twin;
    const SceneObject& object = body.Object();
    const Collider* form = FormOf(body);
    const Vec3 center = form ? form->Placed().Center() : object.Position();
    // CopyOut turns this by the new rotation to find the object again. If the centre lies 2 above
    // the object and the twin turns 90 degrees about z in place, the offset (0, 2, 0) becomes (-2,
    // 0, 0), so the object ends 2 to the +x side of the centre.
    mover.offset = object.DirectionToLocal(center - object.Position());

    const float mass = std::max(body.mass, RigidBody::kLightest);
    btVector3 inertia;
    mover.shape->calculateLocalInertia(mass, inertia);
    twin.setMassProps(mass, inertia);
    // Must follow setMassProps, because the library stores gravity as a force worked out from the
    // current mass.
    twin.setGravity(ToBullet(body.useGravity ? Physics::kGravity : Vec3(0)));
    twin.setDamping(ToDamping(body.drag), ToDamping(body.angularDrag));
    twin.setFriction(body.friction);
    twin.setRestitution(body.bounciness);
    // Also refreshes the inertia in world axes from the new mass and rotation, which the torque
    // impulse below relies on.
    twin.setCenterOfMassTransform(ToBullet(center, object.Rotation()));

    // Beyond a stride of its thinnest half, a ball that fits inside it is swept ahead.
    const Vec3 half = BoundsOf(*mover.shape, btTransform::getIdentity()).Extents();
    const float core = body.continuous ? std::min({half.x, half.y, half.z}) : 0;
    // A threshold of 0 switches the sweep off. With thinnest half 0.1, it starts once a step
    // covers more than 0.1.
    twin.setCcdMotionThreshold(core);
    twin.setCcdSweptSphereRadius(core);

    twin.setLinearVelocity(ToBullet(body.velocity));
    twin.setAngularVelocity(ToBullet(body.angularVelocity * kDegreesToRadians));
    // The exchange empties the stored impulse, so that it acts once and not again in the next
    // call.
    twin.applyTorqueImpulse(ToBullet(std::exchange(body.angularImpulse_, Vec3(0))));
    const Vec3 spin = FromBullet(twin.getAngularVelocity());
    // Caps the spin after the impulse is added and keeps its axis: 900 degrees a second under a
    // maxSpin of 360 becomes 360.
    twin.setAngularVelocity(ToBullet(MoveTowards(Vec3(0), spin, body.maxSpin * kDegreesToRadians)));
}

void Dynamics::CopyOut(const Mover& mover) {
    RigidBody& body = *mover.body;
    const btTransform& pose = mover.twin->getWorldTransform();
    const Quat rotation = FromBullet(pose.getRotation());
    body.Object().SetRotation(rotation);
    body.Object().SetPosition(FromBullet(pose.getOrigin()) - rotation * mover.offset);
    body.velocity = FromBullet(mover.twin->getLinearVelocity());
    body.angularVelocity = FromBullet(mover.twin->getAngularVelocity()) * kRadiansToDegrees;
}

void Dynamics::AdmitObstacles(float seconds, std::span<Collider* const> colliders) {
    std::vector<Bounds> reaches;
    for (const Mover& mover : movers_) {
        if (mover.shape == formless_) continue;
        const Bounds now = BoundsOf(*mover.shape, mover.twin->getWorldTransform());
        const float reach = glm::length(mover.body->velocity) * seconds + kSpareReach;
        reaches.push_back({now.min - reach, now.max + reach});
    }
    // Formless bodies collide with nothing, so what is in the world does not matter to them.
    if (reaches.empty()) return;

    for (const Collider* collider : colliders) {
        Solid& solid = collider->Placed();
        const auto isMet = [&](const Bounds& reach) { return reach.Overlaps(solid.WorldBounds()); };
        const auto carries = [&](const Mover& mover) {
            return collider->Object().IsInside(mover.body->Object());
        };
        // A collider inside a moving body's object stays out, or the twin would collide with its
        // own form.
        if (!collider->isTrigger && std::ranges::any_of(reaches, isMet) &&
            std::ranges::none_of(movers_, carries)) {
            solid.EnterWorld(world_);
        } else {
            solid.LeaveWorld();
        }
    }
}

void Dynamics::CollectCollisions(Mover& mover, std::vector<Collision>& collisions) {
    const std::vector<Ref<Collider>> touched = std::exchange(mover.touching, {});
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const auto hit = TouchIn(*dispatcher_.getManifoldByIndexInternal(i), *mover.twin);
        const auto isIt = [&](const Collider* known) { return known == hit->collider; };
        // The test for a hit must come first, since isIt reads through it. One collider can share
        // several manifolds with the twin, and only the first is kept.
        if (!hit || std::ranges::any_of(mover.touching, isIt)) continue;
        mover.touching.emplace_back(hit->collider);
        // Reported only if the previous step did not have it, so a lasting touch is one collision.
        // When two bodies meet, each mover reports its own.
        if (std::ranges::none_of(touched, isIt)) collisions.push_back({mover.body, *hit});
    }
}

}  // namespace engine
