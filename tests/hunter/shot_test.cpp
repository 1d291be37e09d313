/*
 * Checks where shots land and what they set off: hits on animals or cover, the alarm, the slow
 * kill camera and the automatic aiming. The fixture counts scenery and animal hits through global
 * messages, and the tests compare those counts with health, rounds left and camera state. The
 * counts add up over a whole test, so later expectations include the earlier shots. The fake
 * mission's switches decide whether a shot must succeed and whether it starts the kill camera.
 */
#include "engine/physics/hit.h"
#include "framework/core/messager.h"
#include "hunter/auto_shooting.h"
#include "hunter/hunter_test.h"
#include "hunter/kill_camera.h"

namespace kestrova {
namespace {

using testing::Contains;
using testing::Not;

class Shot : public HunterTest {
protected:
    Shot() {
        Messager::onEnvironmentHitAction.Add(
            stage.Get(), [this](const engine::Hit&, const WeaponData&) { ++sceneryHits; });
        Messager::onAnimalHitAction.Add(
            stage.Get(), [this](Animal&, const Messager::Hits&, bool) { ++animalHits; });
    }

    static AutoShooting& Aid() { return *AutoShooting::Instance(); }
    bool RunUntilAidStops() {
        return RunUntil([] { return !AutoShooting::IsActive(); });
    }

    int sceneryHits = 0;
    int animalHits = 0;
};

TEST_F(Shot, StrikesTheFirstBodyOrCoverThatTheRayReallyMeets) {
    mission.mustSucceed = true;
    Arm("Pistol_1_A");
    Animal& near = Place("Great_Buffalo", {0, 10});
    Animal& far = Place("Great_Buffalo", {0, 20});
    // Clearing the look offset after turning the path makes the shot follow the new direction. The
    // wait lets the weapon finish and the hit take effect before health is read.
    const auto shootAt = [&](const Vec3& point) {
        LookAt(point);
        Rig().SetDefaultDelta();
        RunFrames();
        Press(Touch::Shoot);
        StatesUntilIdle();
        RunSeconds(3);
    };
    Aim();

    // This passes through the near one's bounding sphere, but in front of its nose.
    near.SetHeading(0);
    near.SetPosition({1.1f, 0, 10});
    shootAt(far.CenterPosition());
    EXPECT_EQ(near.CurrentHealth(), near.Health);
    EXPECT_LT(far.CurrentHealth(), far.Health);

    Build("{layer: 21, position: [0, 0, 5], BoxCollider: {size: [20, 9, 1]}}");
    // The wall spans z = 4.5 to 5.5, in front of the near animal at z = 10, so this shot has to
    // stop there.
    shootAt(near.CenterPosition());
    EXPECT_EQ(near.CurrentHealth(), near.Health);
    // The count covers both shots, so a total of one also proves that the first shot met no
    // scenery.
    EXPECT_EQ(sceneryHits, 1);
}

TEST_F(Shot, AShotgunSpreadsFromTheHipAndThrowsOneSlugFromTheEye) {
    Arm("Shotgun_2_A");
    const WeaponData& data = Gun().CurrentWeaponData();
    Build("{layer: 21, position: [0, 0, 10], BoxCollider: {size: [20, 9, 1]}}");

    Press(Touch::Shoot);
    EXPECT_EQ(sceneryHits, data.numsShot);
    // From the hip the pellets share one and a half times the table damage. With a damage of 60
    // and 6 pellets, each would carry 15, and 6 * 15 = 90.
    EXPECT_FLOAT_EQ(Gun().damge * static_cast<float>(data.numsShot), data.damage * 1.5f);

    StatesUntilIdle();
    Aim();
    Press(Touch::Shoot);
    // Just one more hit than before: the aimed shot is a single slug, and it carries the full
    // table damage.
    EXPECT_EQ(sceneryHits, data.numsShot + 1);
    EXPECT_FLOAT_EQ(Gun().damge, data.damage);
}

TEST_F(Shot, AlarmsTheAnimalsExceptOnARideOrInALesson) {
    Arm("Pistol_1_A");
    Place("Gemsbok", {10, 20});
    const auto alarms = [&] {
        Press(Touch::Shoot);
        StatesUntilIdle();
        return mission.alarmed;
    };

    // The two quiet cases come first because nothing in this test clears the alarm once it has
    // been raised.
    mission.mustSucceed = true;
    EXPECT_FALSE(alarms());
    mission.mustSucceed = false;
    mission.level.gameMode = LevelData::GameMode::Motion_Hunt_Mode;
    EXPECT_FALSE(alarms());
    mission.level.gameMode = LevelData::GameMode::Hunt_Mode;
    EXPECT_TRUE(alarms());
}

TEST_F(Shot, TheKillCameraHoldsBackEveryPelletsHitUntilTheBulletArrives) {
    mission.killDecides = true;
    Arm("Shotgun_3_A");

    // Pellets that come after the deciding one go over the small animal into the big one.
    Animal& victim = Place("Warthog", {0, 6});
    Animal& behind = Place("Great_Buffalo", {0, 8});
    // A hit of one less than full health weakens the victim without killing it, so that a single
    // pellet can be the deciding one.
    WeaponShotInfo graze{victim, victim.Health - 1, {{"Body", {}}}};
    victim.NotifyHit(graze, {});
    LookAt({0, 0.9f, 6});
    RunFrames();
    // Taken before the shot, since the show moves the camera and its start point is compared with
    // this place later.
    const Vec3 stand = Rig().Object().Position();

    Press(Touch::Shoot);
    ASSERT_TRUE(Rig().IsDoingLastShow());
    // Health is taken off at the moment of the shot, while the hit messages and the shot sound are
    // still held back.
    ASSERT_LT(behind.CurrentHealth(), behind.Health);
    EXPECT_THAT(sounds, Not(Contains(Gun().CurrentWeaponAudioData().shotAudio)));

    Rig().SetCameraState(PlayerCamera::State::Play);
    RunSeconds(2);
    EXPECT_EQ(animalHits, 0);
    EXPECT_LT(engine::Time::Get().Scale(), 0.3f);
    EXPECT_EQ(Rig().GetStartPoint(), stand);

    ASSERT_TRUE(RunUntil([&] { return !victim.IsALive; }));
    // One message for the victim and at least one for the animal behind it, both released once the
    // bullet has arrived.
    EXPECT_GE(animalHits, 2);
    EXPECT_FALSE(Hunter().WeaponVisbile);

    // The two waits bracket the end of the show: it is still on 3.4 seconds after the arrival and
    // over by 3.7, when movement and normal time return.
    RunSeconds(3.4);
    EXPECT_TRUE(Rig().IsDoingLastShow());
    EXPECT_LT(engine::AngleBetween(Rig().Object().Forward(),
                                   victim.LookViewPosition() - Rig().Object().Position()),
              5);
    RunSeconds(0.3);
    EXPECT_TRUE(Rig().AllowMove());
    EXPECT_EQ(engine::Time::Get().Scale(), 1);
}

TEST_F(Shot, TheKillCameraEndsABurstAndDoesNotOutliveItsScene) {
    mission.killDecides = true;
    Arm("AR_2_A");
    mission.level.organName = "Heart";
    Place("Gemsbok", {2, 20});
    ASSERT_TRUE(Aid().StartAutoShooting());
    ASSERT_TRUE(RunUntil([] { return Rig().IsDoingLastShow(); }));
    EXPECT_FALSE(AutoShooting::IsActive());

    RunSeconds(4);
    // This weapon fires three rounds for one pull, as the weapon tests show. Only one is gone,
    // because the deciding hit ended the burst.
    EXPECT_EQ(Gun().BulletCount(), Gun().MaxBullet() - 1);
    // The camera rig is a child of the stage and goes with it. Normal time must be back one frame
    // later, or the slow motion would leak into the next scene.
    stage->DestroyNow();
    RunFrames();
    EXPECT_EQ(engine::Time::Get().Scale(), 1);
}

// The parameter is the target's distance along z, so the same check runs for close, middling and
// very long shots.
class KillCameraView : public Shot, public testing::WithParamInterface<float> {};

TEST_P(KillCameraView, KeepsTheBulletAndItsTargetInViewUntilItArrives) {
    mission.killDecides = true;
    Arm("Rifle_1_A");
    Animal& victim = Place("Gemsbok", {1, GetParam()});
    WeaponShotInfo graze{victim, victim.Health - 1, {{"Body", {}}}};
    victim.NotifyHit(graze, {});
    const Vec3 body = victim.LookViewPosition();
    LookAt(body);
    Aim();

    Press(Touch::Shoot);
    ASSERT_TRUE(Rig().IsDoingLastShow());
    const auto inView = [](const Vec3& point) {
        const Vec3 seen = Rig().Camera().WorldToViewport(point);
        // Viewport coordinates run from 0 to 1 across the picture. The depth test is needed as
        // well, since a point behind the camera can also project into that range.
        return seen.z > Rig().Camera().nearPlane && seen.x > 0 && seen.x < 1 && seen.y > 0 &&
               seen.y < 1;
    };
    int frames = 0;
    // The frame limit keeps a bullet that never arrives from looping for ever; the victim is then
    // still alive and the check below fails.
    for (; victim.IsALive && frames < 1000; ++frames) {
        const Vec3 bullet = Rig().LastShow()->BulletPosition();
        ASSERT_TRUE(inView(body)) << "target out of view on frame " << frames;
        ASSERT_TRUE(inView(bullet)) << "bullet out of view on frame " << frames;
        RunFrames();
    }
    EXPECT_FALSE(victim.IsALive);
    // Without a lower bound the test would pass even if the victim died at once and no frame was
    // looked at.
    EXPECT_GT(frames, 60);
}

INSTANTIATE_TEST_SUITE_P(Ranges, KillCameraView, testing::Values(4.0f, 25.0f, 140.0f));

TEST_F(Shot, AimAndShootPrefersAWoundedTargetThenTheMostCentralOneInView) {
    Arm("Pistol_1_A");
    Build("{layer: 21, position: [0, 0, 10], BoxCollider: {size: [1, 9, 1]}}");
    Place("Gemsbok", {0, 20});
    Place("Gemsbok", {0, -20});
    Place("Kudu", {2, 20});
    // Nothing qualifies yet: the first Gemsbok is hidden by the wall at z = 10, the second stands
    // behind the hunter, and the Kudu is not the mission's target species.
    EXPECT_FALSE(Aid().StartAutoShooting());

    Animal& outer = Place("Gemsbok", {9, 20});
    Animal& inner = Place("Gemsbok", {-4, 20});
    EXPECT_TRUE(Aid().StartAutoShooting());
    // Seen from the origin, x = -4 at z = 20 is about 11 degrees off centre and x = 9 about 24, so
    // the inner one wins.
    EXPECT_EQ(Aid().TargetAnimal(), &inner);

    WeaponShotInfo graze{outer, 1, {{"Body", {}}}};
    outer.NotifyHit(graze, {});
    EXPECT_TRUE(Aid().StartAutoShooting());
    // The wound outweighs the angle: the outer animal is now chosen although the inner one is
    // still more central.
    EXPECT_EQ(Aid().TargetAnimal(), &outer);
}

TEST_F(Shot, AimAndShootWaitsOutAMovingSightStrikesTheOrganAndTurnsBack) {
    mission.level.organName = "Brain";
    Arm("AR_1_A");
    const Animal& target = Place("Gemsbok", {6, 20});

    ASSERT_TRUE(Aid().StartAutoShooting());
    // Sets the sight moving after the aid has started, so the aid has to wait for it before it
    // fires its one round.
    Hunter().IdleToSight(1);
    ASSERT_TRUE(RunUntilAidStops());
    EXPECT_EQ(Gun().BulletCount(), Gun().MaxBullet() - 1);
    ASSERT_TRUE(target.GetLastShotInfo(false));
    EXPECT_EQ(target.GetLastShotInfo(false)->bodyData->BodyName, "Brain");
    // The target at {6, 20} lies about 17 degrees to the side, so being within two degrees of
    // straight ahead shows that the view has turned back.
    EXPECT_LT(engine::AngleBetween(Rig().Object().Forward(), engine::kForward), 2);
}

TEST_F(Shot, AimAndShootSparesItsRoundWhenTheTargetLeaves) {
    Arm("Pistol_1_A");
    Animal& target = Place("Gemsbok", {6, 20});
    ASSERT_TRUE(Aid().StartAutoShooting());
    // A few frames let the aid get under way, but the target must go before the round is fired.
    // The reference is not used after the animal is destroyed.
    RunFrames(5);
    AnimalFactroy::Instance().DestroyAnimal(target);
    ASSERT_TRUE(RunUntilAidStops());
    EXPECT_EQ(Gun().BulletCount(), Gun().MaxBullet());
}

}  // namespace
}  // namespace kestrova
