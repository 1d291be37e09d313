/*
 * Tests the hunter's camera rig: its path, walking, aiming, recoil, riding, and the show case that
 * presents the quarry before a hunt. Most tests act on the rig that the fixture provides, let time
 * pass, and then read its position or the direction it looks in. The show case tests first build a
 * marker with an Eye child, which sets where the animal stands and where the camera begins. They
 * then follow the slow swing of the camera through its whole range or part of it.
 */
#include <set>

#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "framework/core/math_util.h"
#include "hunter/hunter_test.h"

namespace kestrova {
namespace {

class CameraRig : public HunterTest {
protected:
    // The aim as heading and pitch in degrees, taken from where the rig really points and not from
    // its own counters.
    static Vec2 View() {
        const Vec3 ahead = Rig().Object().Forward();
        return {MathUtil::Heading(ahead), MathUtil::Pitch(ahead)};
    }

    /// The yaw that a slow drag of 100 pixels adds.
    float SlowDrag() {
        const float before = View().x;
        for (int frame = 0; frame < 50; ++frame) {
            // Two pixels in each of 50 frames make the 100.
            Rig().OnTouchInput(2, 0);
            RunFrames();
        }
        // One more frame, so that the last movement is in the view before it is read.
        RunFrames();
        return View().x - before;
    }
};

TEST_F(CameraRig, APathFollowsDistanceAndTurnsTheShortWayWhenWrapped) {
    constexpr const char* kPath = R"(
CameraPath: {mNodes: [A, B, Twin, C]}
children:
  - {name: A, rotation: [0, 350, 0], LookNode: {LeftAngle: 10}}
  - {name: B, position: [3, 0, 0], rotation: [0, 10, 0], LookNode: {LeftAngle: 20}}
  - {name: Twin, position: [3, 0, 0], LookNode: }
  - {name: C, position: [3, 0, 1], rotation: [0, 10, 0], LookNode: {LeftAngle: 40}}
)";
    for (const bool wraps : {true, false}) {
        CameraPath& path = *Build(kPath).GetComponent<CameraPath>();
        path.InitCurve(wraps);
        // The second call asks for the opposite and must change nothing: the first one decides.
        path.InitCurve(!wraps);

        // The stretches are 3, 0 and 1 long. Twin stands on B, so its stretch of no length must
        // not upset the sums.
        EXPECT_FLOAT_EQ(path.PathLength(), 4);
        // Three quarters of a length of 4 is 3 units, which is where B stands. Counting nodes
        // instead of distance would give another place.
        EXPECT_EQ(path.Evaluate(0.75f).position, Vec3(3, 0, 0));
        // A position past the end is held at the last node, C.
        EXPECT_FLOAT_EQ(path.Evaluate(2).limits.left, 40);
        // Half way from A to B the heading lies between 350 and 10. The short way passes through 0
        // and looks along +z, the long way passes through 180 and looks back.
        EXPECT_EQ((path.Evaluate(0.375f).rotation * engine::kForward).z > 0, wraps);
    }
}

TEST_F(CameraRig, WalksAtEyeHeightToTheEndOfItsPathButNotWhileAiming) {
    Arm("Pistol_1_A");
    Hunter().MoveSpeed = 1;
    for (int frame = 0; frame < 60; ++frame) Press(Touch::WalkOne);
    EXPECT_EQ(Gun().CurrentFSMState(), WeaponState::Walk);
    EXPECT_NEAR(Rig().PlayerSpeed().x, 2.5f, 0.01f);
    EXPECT_NEAR(Rig().Object().Position().y, 1.6f, 1e-3f);

    RunSeconds(2);
    // Two more seconds bring the rig to the end of its path, where the one way left is back.
    EXPECT_FALSE(Hunter().CanMoveRight());
    EXPECT_TRUE(Hunter().CanMoveLeft());

    Aim();
    Hunter().MoveSpeed = -1;
    RunSeconds(1);
    // The speed of -1 would take the rig back to the left, but with the weapon raised it stays at
    // the end.
    EXPECT_EQ(Rig().PathPosition(), 1);
}

TEST_F(CameraRig, AimAnswersFromTheStartSlowsWithZoomAndStaysInsideTheLimits) {
    // A tenth of a degree for each pixel, scaled from 480 rows to the screen's 720.
    EXPECT_NEAR(SlowDrag(), 6.67f, 0.05f);
    Rig().SetFovFromPower(4);
    // At a zoom of 4 the same drag turns the view a quarter as far.
    EXPECT_NEAR(SlowDrag(), 6.67f / 4, 0.05f);

    // Far more than any limit allows, so what is left is the limits themselves, 30 to the side and
    // 10 up.
    Rig().OnTouchInput(1e5f, 1e5f);
    RunFrames(2);
    EXPECT_NEAR(View().x, 30, 0.01f);
    EXPECT_NEAR(View().y, 10, 0.01f);
}

TEST_F(CameraRig, RecoilLiftsTheAimAndDiesAwayWhileSwayStaysWhereItWas) {
    Rig().ApplyWeaponVelocity(1);
    RunFrames(4);
    EXPECT_GT(View().y, 1);
    RunSeconds(4);
    // Recoil passes: both angles have to come back to where they were before the shot.
    EXPECT_LT(glm::length(View()), 0.02f);

    Rig().SetShake(0.4f);
    RunSeconds(1.5);
    Rig().SetShake(0);
    RunSeconds(1);
    // A sway of 0.4 for 1.5 s turns the view by 0.6. Unlike recoil, it is not taken back when it
    // ends.
    EXPECT_NEAR(View().x, 0.6f, 0.02f);
}

TEST_F(CameraRig, ARideBobsTheVehicleWithTheEyeAndForbidsWalking) {
    mission.level.gameMode = LevelData::GameMode::Motion_Hunt_Mode;
    mission.level.isReserve = true;
    // The first rig was made before the level was changed to a ride, so it is replaced by a new
    // one that starts with these settings.
    Rig().Object().DestroyNow();
    engine::Instantiate("CameraRig");
    LookAt({0, 1.6f, 1});
    Arm("Pistol_1_A");

    Hunter().MoveSpeed = 1;
    Press(Touch::WalkOne);
    EXPECT_TRUE(Hunter().isWeaponIdle());
    // Still where it started, although a walk was asked for.
    EXPECT_EQ(Rig().PathPosition(), 0.5f);

    ASSERT_TRUE(Rig().carTransform);
    EXPECT_EQ(Rig().carTransform->name, "ship_reserve");
    EXPECT_EQ(Rig().carTransform->Position(), Rig().Object().Position());
    // The eye must have left its resting place at a height of 1.6, or the equal positions above
    // would prove nothing about the bobbing.
    EXPECT_GT(glm::distance(Rig().Object().Position(), {0, 1.6f, 0}), 0.005f);
}

TEST_F(CameraRig, TheShowCaseSwingsRoundTheTargetAndHandsBackToThePath) {
    Build("{position: [0, 0, 30], ShowCase: , children: [{name: Eye, position: [5, 0, 0]}]}");
    Rig().StartShowCase();
    ASSERT_EQ(Animal::ALL().size(), 1u);
    // The camera's direction as seen from the marker, where +x is 90.
    const auto bearing = [] {
        return MathUtil::Heading(Rig().Object().Position() - Vec3(0, 0, 30));
    };

    EXPECT_NEAR(bearing(), 90, 0.1f);
    RunSeconds(6);
    // The swing goes 10 degrees to each side and takes 24 s. A quarter of it, at 6 s, is one end,
    // and three quarters, at 18 s, is the other.
    EXPECT_NEAR(bearing(), 100, 0.1f);
    RunSeconds(12);
    EXPECT_NEAR(bearing(), 80, 0.1f);

    // Read when the show case ends, so it must be set before. The value 1 is the far end of the
    // path, at x = 5.
    mission.level.startPostion = 1;
    Rig().EndShowCase();
    EXPECT_TRUE(Rig().AllowMove());
    EXPECT_NEAR(Rig().Object().Position().x, 5, 1e-3f);
}

TEST_F(CameraRig, TheShowCaseSeesTheAnimalFromTheFrontQuarterThatItsMarkerTurnsToTheEye) {
    // Turned away from the path, with the eye half way between its front and its left.
    Build(R"({position: [0, 0, 30], rotation: [0, 130, 0], ShowCase: ,
              children: [{name: Eye, position: [-3.83, 0, 3.21]}]})");
    Rig().StartShowCase();
    ASSERT_EQ(Animal::ALL().size(), 1u);
    const Animal& animal = *Animal::ALL().front();

    for (int step = 0; step < 12; ++step) {
        RunSeconds(1);
        const Vec3 toEye = Rig().Object().Position() - animal.Position();
        const float off = MathUtil::WrapDegrees(MathUtil::Heading(toEye) - animal.Heading());
        // The 50 degrees with the swing of 10 to either side gives -60 to -40. A camera that
        // ignored the marker's own turn of 130 would fall far outside.
        EXPECT_GE(off, -60) << "at " << step + 1 << " s";
        EXPECT_LE(off, -40) << "at " << step + 1 << " s";
    }
}

TEST_F(CameraRig, TheShowCaseKeepsTheWholeAnimalInThePictureThroughItsIdles) {
    Build("{position: [0, 0, 30], ShowCase: , children: [{name: Eye, position: [5, 0, 0]}]}");
    Rig().StartShowCase();
    ASSERT_EQ(Animal::ALL().size(), 1u);
    const Animal& animal = *Animal::ALL().front();

    // Looks four times a second for 12 s, so that a pose held briefly in an idle is caught too.
    for (int step = 0; step < 48; ++step) {
        RunSeconds(0.25f);
        engine::Bounds model;
        for (const auto* skin : animal.Object().GetComponentsInChildren<engine::Renderer>()) {
            // Joins the bounds of all the animal's renderers, so no part of it is left out of the
            // measure.
            model.Add(skin->WorldBounds());
        }
        const Vec3 centre = model.Center();
        const float top = Rig().Camera().WorldToViewport({centre.x, model.max.y, centre.z}).y;
        const float bottom = Rig().Camera().WorldToViewport({centre.x, model.min.y, centre.z}).y;
        EXPECT_LT(top, 1) << "at " << step * 0.25f << " s";
        EXPECT_GT(bottom, 0) << "at " << step * 0.25f << " s";
    }
}

TEST_F(CameraRig, TheShowCaseFramesEveryGroundQuarryWholeAboveThePanelAtEverySize) {
    // The preview's objective panel covers the bottom fifth of the screen.
    const ShowCaseBand band{0.2f, 1};
    // A set, because levels share their targets and each species needs testing once.
    std::set<std::string> species;
    for (const LevelData& level : DataManager::GetLevelDataList()) {
        if (level.animType != AnimalData::AnimalType::Bird) species.insert(level.target);
    }
    // Without this, an empty list of levels would let the test pass with nothing checked.
    ASSERT_GT(species.size(), 10u);

    for (const auto& [width, height] : {std::pair(800, 480), {1280, 720}, {1920, 1080}}) {
        engine::Screen::Get().Resize(width, height);
        for (const std::string& target : species) {
            mission.level.target = target;
            Ref<SceneObject> marker =
                &Build(R"({position: [0, 0, 30], rotation: [0, 130, 0], ShowCase: ,
                      children: [{name: Eye, position: [-3.83, 0, 3.21]}]})");
            Rig().StartShowCase(band);
            // Takes the animal that is active, since the list may also hold others that are not on
            // show.
            const auto shown = std::ranges::find_if(
                Animal::ALL(), [](const Animal* animal) { return animal->Object().IsActive(); });
            ASSERT_NE(shown, Animal::ALL().end()) << target;
            const Animal& animal = **shown;

            // From the middle of the swing to one side and on to the other.
            for (int step = 1; step <= 12; ++step) {
                // Twelve steps of 1.5 s make 18 s, which takes in both ends of the swing, at 6 s
                // and at 18 s.
                RunSeconds(1.5);
                // Where the posed mesh, vertex by vertex, is seen.
                engine::Bounds seen;
                std::vector<Vec3> points;
                for (const auto* skin :
                     animal.Object().GetComponentsInChildren<engine::SkinnedRenderer>()) {
                    skin->Skin(points);
                    for (const Vec3& point : points) {
                        seen.Add(Rig().Camera().WorldToViewport(point));
                    }
                }
                // An animal without a skinned mesh would leave the bounds empty, and they would
                // say nothing about the framing.
                ASSERT_FALSE(seen.IsEmpty()) << target;
                const std::string where =
                    fmt::format("{} at {}x{}, {} s", target, width, height, step * 1.5);
                EXPECT_GT(seen.min.y, band.bottom) << where;
                EXPECT_LT(seen.max.y, band.top) << where;
                EXPECT_GT(seen.min.x, 0) << where;
                EXPECT_LT(seen.max.x, 1) << where;
            }
            Rig().EndShowCase();
            // The next round builds its own marker, and this one must not be found in its place.
            marker->DestroyNow();
        }
    }
}

TEST_F(CameraRig, ANightShowCaseIsLitDimmerAndCoolerUntilTheHuntBegins) {
    Build("{position: [0, 0, 30], ShowCase: , children: [{name: Eye, position: [5, 0, 0]}]}");
    auto& sun = engine::Scene::Get().Create("Sun").AddComponent<engine::Light>();
    sun.intensity = 2;
    // A reference to the live value, while the next line keeps a copy to compare it with.
    const engine::Color& ambient = engine::Graphics::Get().environment.ambient;
    const engine::Color ambientByDay = ambient;

    // Day comes first, to show that the show case by itself leaves the light alone. The night
    // round then has to dim it and give back exactly what it found.
    for (const bool isNight : {false, true}) {
        engine::Shader::Globals().SetFloat("_Night", isNight ? 1 : 0);
        Rig().StartShowCase();
        if (isNight) {
            EXPECT_LT(sun.intensity, 2);
            EXPECT_GT(sun.color.b, sun.color.r);
            EXPECT_LT(ambient.g, ambientByDay.g);
        } else {
            EXPECT_EQ(sun.intensity, 2);
            EXPECT_EQ(ambient, ambientByDay);
        }
        Rig().EndShowCase();
        EXPECT_EQ(sun.intensity, 2) << isNight;
        EXPECT_EQ(sun.color, engine::kWhite) << isNight;
        EXPECT_EQ(ambient, ambientByDay) << isNight;
    }
    // Shader globals are shared, so the night is switched off again for whatever runs next.
    engine::Shader::Globals().SetFloat("_Night", 0);
}

}  // namespace
}  // namespace kestrova
