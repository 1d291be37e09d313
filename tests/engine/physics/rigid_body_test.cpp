/*
 * Drops, throws and spins rigid bodies over a flat ground and checks where they are after a given
 * time. Each test builds a body from YAML, sets it going through forces, impulses or its velocity,
 * runs the simulation, and then reads the object's position or the collisions reported. Expected
 * places come from simple mechanics with steps of 0.02 seconds.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class RigidBodyTest : public support::EngineTest {
protected:
    // The quarter turn about x lays the quad flat at height 0, as a surface without thickness.
    RigidBodyTest() { ground.AddComponent<MeshCollider>().mesh = Mesh::Shape("Quad"); }

    RigidBody& Add(std::string_view yaml) { return *Build(yaml).GetComponent<RigidBody>(); }

    SceneObject& ground = Build("{name: Ground, rotation: [90, 0, 0], scale: 200}");
};

TEST_F(RigidBodyTest, AThrowFollowsItsArcAndAPooledBodyStartsFromRest) {
    RigidBody& body = Add("RigidBody: {isKinematic: true, mass: 2}");
    SceneObject& grenade = body.Object();
    for (int turn = 0; turn < 2; ++turn) {
        grenade.SetPosition({0, 1, 0});
        // A kinematic body must neither move by this impulse nor store it for the moment it is
        // released.
        body.AddImpulse(Vec3(99));
        RunSeconds(0.5);
        EXPECT_EQ(grenade.Position(), Vec3(0, 1, 0));

        // Having no collider, it ends up below the ground.
        body.SetKinematic(false);
        body.AddImpulse({0, 4, 20});
        // A force lasts one step: 300 / 2 * 0.02 gives 3 units a second along x. The impulse adds
        // 4 / 2 = 2 upwards and 20 / 2 = 10 ahead, and gravity takes 4.9 in the second.
        body.AddForce({300, 0, 0});
        RunSeconds(1);
        EXPECT_LT(glm::distance(grenade.Position(), Vec3(3, 1 + 2 - 4.9f, 10)), 0.1f);
        body.SetKinematic(true);
    }
}

TEST_F(RigidBodyTest, TorqueSpinsItAboutItsColliderNoFasterThanTheLimit) {
    RigidBody& body = Add(R"({position: [0, 9, 0], BoxCollider: {center: [0, 0, 1], size: 0.02},
                              RigidBody: {useGravity: false, angularDrag: 0, maxSpin: 90}})");
    body.AddTorque({0, 10000, 0});
    RunSeconds(1);
    EXPECT_NEAR(body.Object().EulerAngles().y, 90, 0.5f);
    // The body turns about its collider, one unit ahead of the object. A quarter turn carries the
    // object from behind that point to its left, at x = -1 and z = 1.
    EXPECT_LT(glm::distance(body.Object().Position(), Vec3(-1, 9, 1)), 0.02f);
}

TEST_F(RigidBodyTest, LandsReportsItOnceAndFallsOnWhenTheGroundGoes) {
    RigidBody& body = Add("{position: [3, 2, 1], BoxCollider: {size: 0.2}, RigidBody: {}}");
    // The body falls through this trigger, which must not add a hit.
    Build("{position: [3, 1, 1], BoxCollider: {isTrigger: true}}");
    std::vector<Hit> hits;
    body.onCollision.Add(this, [&](const Hit& hit) { hits.push_back(hit); });
    RunSeconds(2);
    EXPECT_NEAR(body.Object().Position().y, 0.1f, 0.02f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(&hits[0].collider->Object(), &ground);
    EXPECT_GT(hits[0].normal.y, 0.99f);

    ground.DestroyNow();
    RunSeconds(1);
    // Free fall covers 4.9 in a second, so a body that had come to rest must start to fall at
    // once.
    EXPECT_LT(body.Object().Position().y, -4);
    body.Object().DestroyNow();
    RunFrames(2);
}

TEST_F(RigidBodyTest, OnlyAContinuousBodyIsStoppedByThinGround) {
    for (const bool continuous : {false, true}) {
        RigidBody& body =
            Add("{position: [2, 5.7, 1], SphereCollider: {radius: 0.05}, RigidBody: {}}");
        body.continuous = continuous;
        // This is 2.4 units in each step for a sphere 0.1 wide, so it can be above the ground in
        // one step and below it in the next.
        body.velocity = {0, -120, 0};
        RunSeconds(0.5);
        EXPECT_EQ(body.Object().Position().y > 0, continuous);
        body.Object().DestroyNow();
    }
}

TEST_F(RigidBodyTest, MovesEveryFrameInSlowMotionAndHoldsStillInAPause) {
    RigidBody& body = Add("{position: [0, 5, 0], SphereCollider: {}, RigidBody: {}}");
    body.velocity = kForward * 10.0f;
    for (const float scale : {0.05f, 1e-7f}) {
        Time::Get().SetScale(scale);
        for (int frame = 0; frame < 5; ++frame) {
            const float before = body.Object().Position().z;
            RunFrames();
            // At a scale of 0.05 a step comes round about every 24 frames, yet each frame must
            // show its share of the way, 10 * 0.05 / 60 = 0.008.
            EXPECT_NEAR(body.Object().Position().z - before, 10 * scale / 60, 1e-4f);
        }
    }
}

}  // namespace
}  // namespace engine
