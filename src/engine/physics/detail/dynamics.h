#pragma once

#include <memory>
#include <span>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// The library's world. The scene holds the truth: each step copies the bodies in and out again,
/// and a collider joins only once a body has come near it.
class Dynamics {
public:
    /// A body has come to touch a collider.
    struct Collision {
        Ref<RigidBody> body;
        Hit hit;
    };

    Dynamics();
    ~Dynamics();
    Dynamics(const Dynamics&) = delete;
    Dynamics& operator=(const Dynamics&) = delete;

    /// `bodies` are those that are free to move. Runs no game code.
    std::vector<Collision> Step(float seconds, std::span<RigidBody* const> bodies,
                                std::span<Collider* const> colliders);

    /// By their true forms. Two meshes that are not convex never overlap.
    bool Overlap(Solid& first, Solid& second);

private:
    /// A free body's stand-in.
    struct Mover {
        Ref<RigidBody> body;
        std::shared_ptr<btCollisionShape> shape;
        std::unique_ptr<btRigidBody> twin;

        /// From the object to the centre of mass, in the object's axes.
        Vec3 offset{0};
        std::vector<Ref<Collider>> touching;
    };

    /// Null for a body that flies through everything.
    static Collider* FormOf(const RigidBody& body);

    void MatchMovers(std::span<RigidBody* const> bodies);
    const std::shared_ptr<btCollisionShape>& ShapeOf(const RigidBody& body) const;
    static void CopyIn(Mover& mover);
    static void CopyOut(const Mover& mover);
    void AdmitObstacles(float seconds, std::span<Collider* const> colliders);
    void CollectCollisions(Mover& mover, std::vector<Collision>& collisions);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

    /// Gives a body without a form some inertia.
    std::shared_ptr<btCollisionShape> formless_;
    std::vector<Mover> movers_;
};

}  // namespace engine
