/*
 * Moves colliders into and out of a thin slanted trigger zone and checks which names its enter
 * event reports. The fixture's handler appends each name to one string, so the string shows order
 * and repeats alike. Put moves an object and runs the frames in which the zone can notice it.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TriggerTest : public support::EngineTest {
protected:
    TriggerTest() {
        zone.onTriggerEnter.Add(this, [this](Collider& in) { entered += in.Object().name; });
    }

    void Put(SceneObject& object, const Vec3& position) {
        object.SetPosition(position);
        RunFrames(2);
    }

    /// A thin gate across the diagonal of its bounds.
    Collider& zone =
        *Build("{rotation: [0, 45, 0], BoxCollider: {size: [20, 4, 1], isTrigger: true}}")
             .GetComponent<Collider>();
    std::string entered;
};

TEST_F(TriggerTest, NoticesAnotherTriggerCarriedInByItsParentOncePerVisit) {
    SceneObject& rider = Build("{position: [5, 0, 5], children: [{name: Gun, scale: 0.3}]}");
    auto& gun = rider.Child(0).AddComponent<MeshCollider>();
    gun.mesh = Mesh::Shape("Cube");
    gun.convex = gun.isTrigger = true;
    // This box overlaps the gate too, but neither of them moves, and its name must not turn up.
    Build("{name: Ground, BoxCollider: {size: [99, 1, 99]}}");
    RunFrames();

    Put(rider, {1, 0, 1});
    EXPECT_EQ(entered, "") << "inside the bounds only";
    Put(rider, {0, 0, 0});
    // The gate runs along x = -z, so this is still inside it and belongs to the same visit.
    Put(rider, {3, 0, -3});
    EXPECT_EQ(entered, "Gun");
    Put(rider, {-2, 0, -2});
    // The gun's centre is 0.57 from the middle plane, past the gate's half thickness of 0.5, but
    // its own corner reaches 0.21 further in.
    Put(rider, {-0.4f, 0, -0.4f});
    EXPECT_EQ(entered, "GunGun");
}

TEST_F(TriggerTest, AMovingZoneNoticesWhatStandsStillOnItsLayers) {
    zone.noticedLayers = {9};
    Build("{name: Deer, layer: 9, position: [0, 0, 30], CapsuleCollider: {}}");
    Build("{name: Tree, layer: 21, position: [0, 0, 30], CapsuleCollider: {}}");
    RunFrames();
    Put(zone.Object(), {0, 0, 30});
    EXPECT_EQ(entered, "Deer");
}

TEST_F(TriggerTest, AHandlerMayDestroyTheZone) {
    SceneObject& pair = Build(R"({position: [9, 0, 9], children: [
        {name: A, SphereCollider: {}}, {name: B, SphereCollider: {}}]})");
    // This runs after the fixture's handler, so A is noted before the zone goes. B arrives in the
    // same move and must not be reported any more.
    zone.onTriggerEnter.Add(this, [this](Collider&) { zone.Object().DestroyNow(); });
    RunFrames();
    Put(pair, Vec3(0));
    EXPECT_EQ(entered, "A");
}

}  // namespace
}  // namespace engine
