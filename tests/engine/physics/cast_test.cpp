/*
 * Casts rays, spheres and lines at colliders built from YAML snippets and compares the hits with
 * surfaces worked out by hand. Add makes an object and hands back its collider; the casts then go
 * through the shared Physics or through the collider itself. Objects stay in the scene until they
 * are destroyed, so the tests that loop over forms remove each collider before they add the next.
 * The later tests cover layers, triggers, changes made between two casts, and meshes that are flat
 * or absent.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr LayerMask kAll = LayerMask::All();

class CastTest : public support::EngineTest {
protected:
    /// Mesh colliders get the unit cube, by way of the object's renderer.
    Collider& Add(std::string_view yaml) {
        // The object starts inactive, so a MeshCollider has its mesh in place by the time it is
        // switched on.
        SceneObject& object = Build(fmt::format("{{active: false, {}}}", yaml));
        object.AddComponent<MeshRenderer>().mesh = cube;
        object.SetActive(true);
        return *object.GetComponent<Collider>();
    }

    std::shared_ptr<Mesh> cube = Mesh::Shape("Cube");
    const Physics& physics = Physics::Get();
};

TEST_F(CastTest, EveryFormIsMetAtItsScaledAndTurnedSurface) {
    const float diagonal = std::sqrt(0.5f);
    const struct {
        const char* yaml;
        // The z at which a ray along the z axis enters the form. The sphere takes its largest
        // scale, 2 * 3 = 6, and the upright capsule the larger of x and z, 0.5 * 2 = 1. Half a
        // side of the slanted cube is 4, so its face is met at 2 - 4 / 0.707 = -3.66.
        float surface;
        Vec3 normal;
    } cases[] = {
        {"scale: [1, 1, 3], BoxCollider: {center: [0, 0, 1], size: 2}", 0, -kForward},
        {"rotation: [0, 90, 0], scale: [4, 1, 1], BoxCollider: {}", -2, -kForward},
        {"scale: [1, 3, 1], SphereCollider: {radius: 2}", -6, -kForward},
        {"scale: [2, 9, 1], CapsuleCollider: {center: [0, 0.5, 0]}", -1, -kForward},
        {"scale: [1, 1, 2], CapsuleCollider: {axis: Z, height: 3}", -3, -kForward},
        {"rotation: [0, 90, 0], scale: [4, 2, 2], MeshCollider: {}", -2, -kForward},
        {"scale: [2, 2, -6], MeshCollider: {}", -3, -kForward},
        {"scale: [2, 2, 6], MeshCollider: {convex: true}", -3, -kForward},
        {"position: [2, 0, 0], rotation: [0, 45, 0], scale: 8, MeshCollider: {}",
         2 - 8 * diagonal,
         {-diagonal, 0, -diagonal}},
    };
    // The direction is five units long, yet distances are expected in world units: 300 to the
    // origin, not 60.
    const Ray ray{{0, 0, -300}, kForward * 5.0f};
    for (const auto& [yaml, surface, normal] : cases) {
        SCOPED_TRACE(yaml);
        Collider& collider = Add(yaml);
        const auto hit = physics.Raycast(ray, kUnlimited, kAll);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, &collider);
        EXPECT_NEAR(hit->point.z, surface, 1e-3f);
        EXPECT_NEAR(hit->distance, 300 + surface, 1e-3f);
        EXPECT_LT(glm::distance(hit->normal, normal), 1e-3f);

        const auto swept = physics.SphereCast(ray, 0.25f, kUnlimited, kAll);
        ASSERT_TRUE(swept);
        // The centre of the sphere stops early by its radius as measured along the ray: 0.25
        // before a facing surface, 0.25 / 0.707 = 0.35 before the slanted one. The normal's z is
        // negative, which makes this a subtraction.
        EXPECT_NEAR(swept->distance, 300 + surface + 0.25f / normal.z, 0.01f);

        EXPECT_FALSE(physics.Raycast(ray, 299.9f + surface, kAll)) << "out of reach";
        EXPECT_FALSE(physics.Raycast({ray.origin, -kForward}, kUnlimited, kAll)) << "behind";
        EXPECT_FALSE(collider.Raycast({collider.WorldBounds().Center(), kRight})) << "from inside";
        // Left in place, this collider could be met instead of the next one.
        collider.Object().DestroyNow();
    }
}

TEST_F(CastTest, TheCornersOfTheBoundsAreNotPartOfTheForm) {
    for (const char* yaml : {"SphereCollider: {}", "CapsuleCollider: {height: 1.1}",
                             "rotation: [0, 0, 45], scale: 0.7, BoxCollider: {}",
                             "rotation: [0, 0, 45], scale: 0.7, MeshCollider: {convex: true}"}) {
        Collider& collider = Add(yaml);
        // This ray passes 0.64 from the axis, outside the radius of 0.5. The turned squares reach
        // 0.7 * 0.707 = 0.495 along x and y, and 0.45 + 0.45 lies beyond their slanted sides. A
        // swept radius of 0.4 bridges the gap in each case.
        const Ray past{{0.45f, 0.45f, -5}, kForward};
        EXPECT_TRUE(collider.WorldBounds().Contains(past.At(5))) << yaml;
        EXPECT_FALSE(physics.Raycast(past, 10, kAll)) << yaml;
        EXPECT_TRUE(physics.SphereCast(past, 0.4f, 10, kAll)) << yaml;
        collider.Object().DestroyNow();
    }
}

TEST_F(CastTest, ASphereLeavesWhatItStartsIn) {
    Add("BoxCollider: {size: 2}");
    const Collider& ahead = Add("position: [5, 0, 0], BoxCollider: {}");
    // The sphere spans x from -1.7 to -0.7 at its start and so overlaps the first box, which
    // begins at -1. That box must not count as a hit.
    const auto hit = physics.SphereCast({{-1.2f, 0, 0}, kRight}, 0.5f, 10, kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &ahead);
}

TEST_F(CastTest, LayersChooseAndTriggersCount) {
    Collider& far = Add("position: [0, 0, 9], layer: 11, MeshCollider: {}");
    Collider& near = Add("position: [0, 0, 3], layer: 9, SphereCollider: {isTrigger: true}");
    Add("position: [0, 0, 1], layer: 10, BoxCollider: {}");

    // The box on layer 10 is the nearest of the three, but the mask leaves it out.
    EXPECT_EQ(physics.Raycast({}, kUnlimited, {9, 11})->collider, &near);
    EXPECT_THAT(physics.RaycastAll({}, kUnlimited, {9, 11}),
                testing::UnorderedElementsAre(testing::Field(&Hit::collider, &near),
                                              testing::Field(&Hit::collider, &far)));
    // The near face of the far cube is at 8.5: a line to 8.6 reaches it and one to 8.4 does not. A
    // line of no length meets nothing, even on the face itself.
    EXPECT_TRUE(physics.Linecast({}, {0, 0, 8.6f}, {11}));
    EXPECT_FALSE(physics.Linecast({}, {0, 0, 8.4f}, {11}));
    EXPECT_FALSE(physics.Linecast({0, 0, 8.5f}, {0, 0, 8.5f}, kAll));
    EXPECT_NEAR(far.Raycast({})->distance, 8.5f, 1e-4f);
}

TEST_F(CastTest, EveryChangeShowsInTheSameCall) {
    SceneObject& animal = Build("children: [{name: Body, SphereCollider: {radius: 1}}]");
    auto& sphere = *animal.Child(0).GetComponent<SphereCollider>();
    const auto distance = [&] {
        // A miss becomes -1, which no real distance can be.
        return physics.Raycast({}, kUnlimited, {0}).value_or(Hit{.distance = -1}).distance;
    };

    sphere.SetEnabled(false);
    // The parent moves while the collider is off, and the new place must count once it is on
    // again.
    animal.SetPosition({0, 0, 10});
    EXPECT_EQ(distance(), -1);
    sphere.SetEnabled(true);
    EXPECT_FLOAT_EQ(distance(), 9);
    animal.SetLocalScale(Vec3(2));
    EXPECT_FLOAT_EQ(distance(), 8);
    sphere.radius = 2;
    EXPECT_FLOAT_EQ(distance(), 6);
    // A radius of 2 under a parent scaled by 2 gives 4 around z = 10, hence the hit at 6 and the
    // far end at 14.
    EXPECT_EQ(sphere.WorldBounds().max, Vec3(4, 4, 14));
    animal.SetLocalScale(Vec3(0));
    EXPECT_EQ(distance(), -1);
    animal.SetLocalScale(Vec3(1));
    animal.SetLayerWithChildren(3);
    EXPECT_EQ(distance(), -1);
    EXPECT_FLOAT_EQ(physics.Raycast({}, kUnlimited, {3})->distance, 8);
    animal.SetLayerWithChildren(0);
    EXPECT_FLOAT_EQ(distance(), 8);
}

TEST_F(CastTest, AFlatMeshIsHitOnlyWithinItsEdgesAndAMissingOneIsReported) {
    auto& flat = Build("position: [0, 0, 2]").AddComponent<MeshCollider>();
    RunFrames();
    EXPECT_FALSE(flat.Raycast({}));
    // One error is expected for the frames and the cast together. The exchange also empties the
    // log.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr("no mesh")));

    flat.mesh = Mesh::Shape("Quad");
    for (const bool convex : {false, true}) {
        flat.convex = convex;
        // The quad ends at 0.5, and its convex form may be no wider.
        EXPECT_TRUE(flat.Raycast({{0.49f, 0, 0}, kForward})) << convex;
        EXPECT_FALSE(flat.Raycast({{0.52f, 0, 0}, kForward})) << convex;
    }
}

}  // namespace
}  // namespace engine
