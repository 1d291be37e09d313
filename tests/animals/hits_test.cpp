/*
 * Sends rays and pellets at real, animated animals and checks which regions they meet and what the
 * hits do. The helpers take a target from a bone or from an organ's posed vertices, aim at it from
 * the animal's right and pass the ray through both stages of a weapon's search. Tests of damage
 * skip the ray and name the struck regions themselves. Targets are read from the current pose, so
 * a ray is good only until the animal moves on, except in the test that is about just this delay.
 */
#include "animal_test.h"
#include "animals/skinned_collision_helper.h"
#include "engine/physics/physics.h"
#include "engine/ui/placement.h"
#include "engine/ui/slider.h"

namespace kestrova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The layer on which the first cast looks for the bounding spheres.
constexpr int kAnimalLayer = 9;

Vec3 Bone(Animal& animal, std::string_view name) {
    return animal.Object().Find(name)->Position();
}

/// The middle of an organ's vertices, as the renderer poses them.
Vec3 Organ(Animal& animal, std::string_view name) {
    // The organs are a mesh of their own beside the coat; for the resName kudu it is called
    // kudu_XNF_XNF.
    SceneObject& organs = *animal.Object().Find(animal.CurrentAnimalData()->resName + "_XNF_XNF");
    const auto& renderer = *organs.GetComponent<engine::SkinnedRenderer>();
    const auto& helper = *organs.GetComponent<SkinnedCollisionHelper>();
    std::vector<Vec3> vertices;
    renderer.Skin(vertices);
    engine::Bounds bounds;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        // A vertex belongs to the organ in whose region its texture coordinate falls.
        if (helper.FindRegionByTextureCoordinate(renderer.mesh->Data().uvs[index]) == name) {
            bounds.Add(vertices[index]);
        }
    }
    // The centre of the bounding box and not the average, so unevenly spread vertices do not pull
    // it aside.
    return bounds.Center();
}

engine::Ray Broadside(const Animal& animal, const Vec3& target) {
    const Vec3 right = animal.Object().Right();
    // Starts 40 m to the animal's right and comes back through the target, well inside the 100 m
    // that the sphere cast reaches.
    return {target + right * 40.0f, -right};
}

/// As a weapon does it: the bounding sphere first, and then the meshes.
std::vector<std::string> RegionsAlong(Animal& animal, const engine::Ray& ray) {
    // The spheres are on for this one cast only. If it meets none, the meshes are not asked and
    // the list stays empty.
    Animal::SettingBoundEnable(true);
    const bool isNear = engine::Physics::Get().Raycast(ray, 100, {kAnimalLayer}).has_value();
    Animal::SettingBoundEnable(false);

    std::vector<HitResult> results;
    if (isNear) animal.DoMoreDetect(ray, results);
    std::vector<std::string> regions;
    for (const HitResult& result : results) regions.push_back(result.RegionName);
    return regions;
}

void ExpectEveryRegion(Animal& animal) {
    const auto shoot = [&](const Vec3& target) {
        return RegionsAlong(animal, Broadside(animal, target));
    };
    // A point halfway between two bones lies within the part and not at one of its joints.
    const auto between = [&](const char* one, const char* other) {
        return (Bone(animal, one) + Bone(animal, other)) / 2.0f;
    };
    const struct {
        const char* region;
        Vec3 target;
    } cases[] = {
        {"Body", between("Spine", "Hips")}, {"Neck", between("NeckBase", "Head")},
        {"Head", Bone(animal, "Jaw")},      {"Leg", between("RightHindCannon", "RightHindFoot")},
        {"Tail", Bone(animal, "TailTip")},  {"Heart", Bone(animal, "Heart")},
        {"Lung", Organ(animal, "Lung")},    {"Brain", Organ(animal, "Brain")}};
    // Contains and not an exact list, as a ray through an organ also crosses what lies around it.
    for (const auto& [region, target] : cases) EXPECT_THAT(shoot(target), Contains(region));

    // Species without antlers have no such bone and skip this check.
    if (animal.Object().Find("Antler3")) {
        EXPECT_THAT(shoot(Bone(animal, "Antler3")), testing::Not(IsEmpty())) << "antler";
    }
    EXPECT_THAT(shoot(Bone(animal, "Hips") + engine::kUp * 0.8f), IsEmpty()) << "over its back";
}

class Hits : public AnimalTest {
protected:
    Hits() { BuildField(); }
};

TEST_F(Hits, LandInTheRegionAimedAtOnEverySpeciesStandingAndRunning) {
    for (const char* species :
         {"Gemsbok", "Kudu", "Warthog", "Hyena", "Zebra", "Buffalo", "Lion", "tiger_young",
          "RedDeer", "Boar", "Wolf", "brown_bear", "Great_Kudu"}) {
        SCOPED_TRACE(species);
        Animal& animal = Spawn(species);
        ExpectEveryRegion(animal);

        animal.Flee(Animal::kAnew, {});
        RunSeconds(2);
        // Four poses, 8 frames apart, test different points of the stride.
        for (int pose = 0; pose < 4; ++pose) {
            SCOPED_TRACE(fmt::format("running, pose {}", pose));
            RunFrames(8);
            ExpectEveryRegion(animal);
        }
        // Clears the field, so that no earlier animal can answer the sphere cast meant for the
        // next species.
        AnimalFactroy::Instance().DestroyAnimal(animal);
    }
}

/// Takes its step after the animals have taken theirs.
struct LateShooter final : Component {
    void OnFrame() override { regions = RegionsAlong(*animal, ray); }

    Ref<Animal> animal;
    engine::Ray ray;
    std::vector<std::string> regions;
};

TEST_F(Hits, MeetARunnerWhereItWasLastDrawn) {
    Animal& kudu = Spawn("Kudu");
    auto& shooter = eye->AddComponent<LateShooter>();
    shooter.animal = kudu;
    kudu.Flee(Animal::kAnew, {});
    RunSeconds(2);

    // Aimed at the brain as it is posed now. The long step of 0.05 seconds then moves the kudu
    // before the shooter casts the ray, which must still meet the pose last drawn and not the new
    // place.
    shooter.ray = Broadside(kudu, Organ(kudu, "Brain"));
    runtime.Step(0.05);
    EXPECT_THAT(shooter.regions, Contains("Brain"));
}

TEST_F(Hits, PoseAMeshOnlyForARayAndOnceAFrame) {
    Animal& kudu = Spawn("Kudu");
    const auto& skin = *kudu.Object().GetComponentInChildren<SkinnedCollisionHelper>();
    RunFrames(5);
    // Frames alone pose nothing for the rays. In the loop two rays share each frame, yet the count
    // may rise by just one, to 1 and then 2.
    EXPECT_EQ(skin.SkinCount(), 0);

    for (int frame = 1; frame <= 2; ++frame) {
        for (const char* bone : {"Hips", "Head"})
            RegionsAlong(kudu, Broadside(kudu, Bone(kudu, bone)));
        EXPECT_EQ(skin.SkinCount(), frame);
        RunFrames();
    }
}

TEST_F(Hits, PassOverDestroyedAntlersAndOrgans) {
    Animal& kudu = Spawn("Kudu");
    // Aimed while the antler is whole, so the same ray can be cast again afterwards. "Anlter" is
    // the region's name as the data spells it.
    const engine::Ray atAntler = Broadside(kudu, Bone(kudu, "Antler3"));
    EXPECT_THAT(RegionsAlong(kudu, atAntler), ElementsAre("Anlter"));

    // Lost bones must not upset the posing of the rest, so the ray at Antler3 still meets the
    // antler. With the organ mesh gone too, the ray at the heart finds a single region.
    for (const char* part : {"Antler1", "Antler4", "kudu_XNF_XNF"})
        kudu.Object().Find(part)->DestroyNow();
    EXPECT_THAT(RegionsAlong(kudu, atAntler), ElementsAre("Anlter"));
    EXPECT_THAT(RegionsAlong(kudu, Broadside(kudu, Bone(kudu, "Heart"))), testing::SizeIs(1));
}

TEST_F(Hits, MeetTheWholeCoatWhicheverLevelACameraDraws) {
    Animal& kudu = Spawn("Kudu");
    const SceneObject& coat =
        kudu.Object().GetComponentInChildren<SkinnedCollisionHelper>()->Object();
    auto& renderer = *coat.GetComponent<engine::SkinnedRenderer>();
    engine::MeshData data = renderer.mesh->Data();
    ASSERT_FALSE(data.levels.empty()) << "the forge gives every coat lighter levels";

    // Levels without a triangle would leave nothing to hit, were they read.
    for (engine::MeshLevel& level : data.levels) level = {.submeshes = {{0, 0}}};
    // The emptied levels go into a new mesh for this kudu alone, so the mesh it was given stays as
    // it was.
    renderer.mesh = std::make_shared<engine::Mesh>(std::move(data));
    ExpectEveryRegion(kudu);
}

TEST_F(Hits, CountOnePartAndHurtAsMuchAsTheTenderest) {
    // In the first row the heart is struck without thermal vision: the leg is the part that
    // counts, and the heart hurts just as much as the body would. With thermal vision, in the
    // second row, the heart both counts and sets the damage. Brain before Heart counts the brain,
    // as the first one struck, but hurts like the heart.
    const struct {
        const char* organ;
        bool thermal;
        std::vector<std::string> struck;
        const char* counted;
        const char* tenderest;
    } cases[] = {{"Heart", false, {"Heart", "Leg"}, "Leg", "Body"},
                 {"Heart", true, {"Heart", "Leg"}, "Heart", "Heart"},
                 {"Lung", false, {"Body", "Lung", "Heart"}, "Lung", "Lung"},
                 {"", false, {"Brain"}, "Head", "Head"},
                 {"", true, {"Leg", "Body"}, "Body", "Body"},
                 {"", true, {"Body", "Leg"}, "Body", "Body"},
                 {"", true, {"Heart", "Brain"}, "Heart", "Heart"},
                 {"", true, {"Brain", "Heart"}, "Brain", "Heart"},
                 {"", false, {"Unlisted"}, "Body", ""}};
    Animal& bear = Spawn("brown_bear");
    for (const auto& [organ, thermal, struck, counted, tenderest] : cases) {
        SCOPED_TRACE(testing::PrintToString(struck));
        hunt.level.organName = organ;
        hunt.thermal = thermal;
        const float before = bear.CurrentHealth();
        Shoot(bear, struck, 2);

        const BodyData* row = DataManager::GetBodyData(tenderest);
        EXPECT_EQ(bear.GetLastShotInfo(false)->bodyData->BodyName, counted);
        // The loss is the pellet's 2 times the multiplier of the tenderest part, and 0 where the
        // table has no row for it.
        EXPECT_FLOAT_EQ(before - bear.CurrentHealth(), row ? 2 * row->DamgeMultiple : 0);
    }
}

TEST_F(Hits, TheDecidingKillWaitsForTheKillViewEvenAtTheExit) {
    Animal& kudu = Spawn("Kudu");
    kudu.Flee(Animal::kAnew, {});
    // Inside the exit a fleeing animal would be taken away, so the kill view has to hold that off
    // as well.
    ASSERT_TRUE(RunUntil([&] { return Find("Exit")->ContainInside(kudu.Position(), 0.6f); }));

    hunt.killDecides = true;
    Shoot(kudu, {"Head"}, 1000);
    // The view is already running, so a further pellet must not start it again. A second later the
    // kudu still lives, because the deciding hit has not been applied yet.
    WeaponShotInfo secondPellet{.animal = kudu, .damge = 1, .hitInfoList = {{"Leg", {}}}};
    EXPECT_FALSE(kudu.NotifyHit(secondPellet, {}));
    RunSeconds(1);
    EXPECT_TRUE(kudu.IsALive);
    EXPECT_EQ(kudu.GetLastShotInfo(true), nullptr);

    // The held-back hit is applied only now: first the view ends, then the hit is processed. The
    // death counts as a kill and not as an exit.
    kudu.EndLastShow();
    kudu.ProcessingHit(true);
    RunFrames(5);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(exits, 0);
    // If the head's multiplier were 2, the bounty would be three times KillValue.
    EXPECT_FLOAT_EQ(kudu.GetLastShotInfo(false)->killBouns,
                    kudu.CurrentAnimalData()->KillValue *
                        (DataManager::GetBodyData("Head")->DamgeMultiple + 1));
}

TEST_F(Hits, ShowALabelForAWhileAndNeverBehindTheCamera) {
    SceneObject& root = Build("InterfaceRoot:");
    Animal& bear = Spawn("brown_bear");
    // Half the bear's health, shot through the body, leaves the first bar at 0.5, which holds only
    // while the body's multiplier is 1.
    Shoot(bear, {"Body"}, bear.Health / 2);
    RunSeconds(1);
    EXPECT_THAT(engine::ui::ShownTexts(), Contains("Body"));
    EXPECT_FLOAT_EQ(root.Find("AnimHealthFgOne")->GetComponent<engine::ui::Slider>()->value, 0.5f);
    // The second bar trails the first: one second after the hit it is halfway from 1 down to 0.5.
    EXPECT_NEAR(root.Find("AnimHealthFgTwo")->GetComponent<engine::ui::Slider>()->value, 0.75f,
                0.01f);

    // Each pass turns the eye by 180 degrees, so the first puts the bear behind it and the second
    // brings it back into view.
    for (const bool facesIt : {false, true}) {
        eye->Rotate({0, 180, 0});
        RunFrames();
        EXPECT_EQ(root.Find("AnimText") != nullptr, facesIt);
    }
    // By now three seconds have passed since the hit, and the label has to be gone although the
    // eye faces the bear.
    RunSeconds(2);
    EXPECT_EQ(root.Find("AnimText"), nullptr);
}

}  // namespace
}  // namespace kestrova
