/*
 * Sets off shots, rockets, grenades, hits and small effect parts in the fixture's field, then
 * checks what appears, how it moves and when it goes. Shots and hits are announced through
 * Messager, while pooled objects and single components are started directly. Results are mostly
 * looked up by object name with Shown, which gives null once an effect has gone. Tests that slow
 * the time scale set it back to 1 before they time anything at normal speed.
 */
#include "engine/animation/clip_player.h"
#include "engine/core/time.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/widget.h"
#include "framework/core/messager.h"
#include "framework/ui/ui_event_handler.h"
#include "hunter/effects/blood_effect.h"
#include "hunter/effects/bullet_visuals.h"
#include "hunter/effects/effect_parts.h"
#include "hunter/effects/effects_test.h"
#include "hunter/effects/pooled_effects.h"
#include "hunter/effects/practice_target.h"
#include "hunter/effects/stun_grenade.h"
#include "hunter/player.h"

namespace kestrova {
namespace {

using enum PerformanceLevel;

// The last argument names each run after its tier, so a failure shows the tier instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Tiers, EffectsOnEachTier, testing::Values(Lowest, Low, Medium, Hight),
                         [](const auto& tier) {
                             return std::string(engine::EnumName(tier.param));
                         });

Weapon& Arm(SceneObject& world, std::string_view table) {
    auto& player = world.AddComponent<Player>();
    player.InitPlayer(table);
    return *player.Weapon();
}

// The default weapon is enough where only the tag of the surface matters. The normal passed here
// points straight up, and the impact effect is expected to face along it.
void Strike(const SceneObject& object, const WeaponData& weapon = {}) {
    Messager::onEnvironmentHit({object.GetComponent<engine::Collider>(), {1, 0, 9}, engine::kUp},
                               weapon);
}

void Throw(const Vec3& from) {
    SceneObject& body = *ShowPooled(StungrenadeControl::grenadeBody, 1000, from);
    // The body is released from its kinematic state so that physics carries it down from where it
    // was placed.
    body.GetComponent<engine::RigidBody>()->SetKinematic(false);
    body.GetComponent<StungrenadeControl>()->Init(1.5f);
}

TEST_P(EffectsOnEachTier, AShotShowsFlashImpactAndBloodForAWhileExceptOnTheLowest) {
    Animal& animal = Spawn({0, 0, 30});
    Weapon& weapon = Arm(*world, "Rifle_1_A");

    Messager::OnWeaponEffect(weapon, false, {});
    Strike(Build("{tag: Stone, BoxCollider: }"));
    Strike(Build("{tag: Water, BoxCollider: }"));
    Messager::onAnimalHit(animal, {{"Body", {.point = {0, 1, 30}}}}, true);
    const auto effects = {"RifleFire", "groundImpact", "water_bullet_impact", "Blood_FX"};
    // The lowest tier must show none of the four effects, and the other tiers must show them all.
    // The assertion stops the test before the lookups below can use a null object.
    for (const char* name : effects) ASSERT_EQ(Shown(name) != nullptr, AtLeast(Low)) << name;
    if (!AtLeast(Low)) return;

    EXPECT_EQ(Shown("RifleFire")->Parent(), &weapon.BulletTransform());
    EXPECT_NEAR(Shown("groundImpact")->Forward().y, 1, 1e-4);
    // The animal stands 30 ahead of the camera, so blood that faces back along -z sprays towards
    // the hunter.
    EXPECT_LT(Shown("Blood_FX")->Forward().z, -0.99f);
    EXPECT_EQ(Shown("Burst")->GetComponent<engine::ParticleEmitter>()->playbackSpeed, 6);
    RunSeconds(3.1);
    for (const char* name : effects) EXPECT_FALSE(Shown(name)) << name;
}

TEST_F(EffectsTest, NoFlashShowsInTheScopeOrTheKillCamera) {
    Weapon& weapon = Arm(*world, "Rifle_1_A");
    Messager::OnWeaponEffect(weapon, false, {});
    // The call before this one shows a flash when it is made alone, as the test above proves. This
    // one, with true, must therefore leave none behind.
    Messager::OnWeaponEffect(weapon, true, {});
    EXPECT_FALSE(Shown("RifleFire"));

    weapon.IsScopeEnable = true;
    Messager::OnWeaponEffect(weapon, false, {});
    EXPECT_FALSE(Shown("RifleFire"));
}

TEST_P(EffectsOnEachTier, ARocketKillsInItsRangeWithoutBloodAndAlarmsTheRest) {
    Animal& near = Spawn({9, 0, 30});
    Animal& far = Spawn({-16, 0, 30});

    // It is aimed through the ground, and bursts where its line from the muzzle goes in.
    Weapon& launcher = Arm(*world, "Special_2_A");
    const Vec3 muzzle = launcher.BulletTransform().Position();
    const Vec3 aim{0, -1.5f, 60};
    // The line meets the ground at the fraction muzzle.y / (muzzle.y - aim.y) of its length. A
    // muzzle at y = 1.5 and z = 0, for example, gives 1.5 / 3 = 0.5, so the line goes in halfway
    // to the aim, at z = 30, level with both animals.
    const Vec3 entry = muzzle + (aim - muzzle) * (muzzle.y / (muzzle.y - aim.y));
    Messager::OnStartRocket(launcher, aim);
    for (int frame = 0; frame < 300 && Shown("rocket"); ++frame) RunFrames();
    ASSERT_TRUE(Shown("Explosion"));
    EXPECT_NEAR(Shown("Explosion")->Position().z, entry.z, 1.5);

    RunFrames(2);
    EXPECT_FALSE(near.IsALive);
    EXPECT_FALSE(Shown("Blood_FX"));
    EXPECT_TRUE(far.IsIn(AnimalState::Alert) || far.IsIn(AnimalState::Flee));
}

TEST_F(EffectsTest, ARocketInTheSkyBurstsAtItsAimAndSparesWhatIsFarBelow) {
    Animal& animal = Spawn({0, 0, 30});
    Messager::OnStartRocket(Arm(*world, "Special_2_A"), {0, 25, 30});
    for (int frame = 0; frame < 300 && Shown("rocket"); ++frame) RunFrames();
    RunFrames(2);
    ASSERT_TRUE(Shown("Explosion"));
    // The comparison is exact, so the rocket has to end on its aim and not merely within a frame's
    // travel of it.
    EXPECT_EQ(Shown("Explosion")->Position(), Vec3(0, 25, 30));
    EXPECT_TRUE(animal.IsALive);
}

TEST_P(EffectsOnEachTier, AGrenadeStunsEverywhereAndTwiceWhereItsCloudShows) {
    // The animal is 60 across and 80 beyond the grenade, which makes 100 along the ground, and
    // still it must be stunned within a second. The check 14 seconds later finds it stunned only
    // on the tiers that show the cloud.
    Animal& animal = Spawn({60, 0, 90});
    Throw({0, 2, 10});
    RunSeconds(1);
    EXPECT_FALSE(Shown("stungrenade_body"));
    EXPECT_TRUE(animal.IsIn(AnimalState::Stun));
    EXPECT_EQ(Shown("Item_AnestheticFX") != nullptr, AtLeast(Medium));

    RunSeconds(14);
    EXPECT_EQ(animal.IsIn(AnimalState::Stun), AtLeast(Medium));
}

TEST_F(EffectsTest, AGrenadeThatMissesTheLandStillBursts) {
    Animal& animal = Spawn({0, 0, 30});
    // The field ends at z = 300, so a grenade dropped at 900 has no ground below it and must burst
    // without a landing.
    Throw({0, 2, 900});
    RunSeconds(8);
    EXPECT_FALSE(Shown("stungrenade_body"));
    EXPECT_TRUE(animal.IsIn(AnimalState::Stun));
}

TEST_F(EffectsTest, APracticeTargetSwingsFallsAndGetsUpWhole) {
    SceneObject& hinge = *Build("{template: weaponHouse}").FindChild("NearTarget/Hinge");
    const auto& target = *hinge.GetComponent<SampleHarmonic>();
    const Quat upright = hinge.LocalRotation();
    const auto lean = [&] { return engine::AngleBetween(hinge.LocalRotation(), upright); };
    std::vector<std::string> words;
    UIEventHandler::Instance()->RegisterMessage(&hinge,
                                                [&](std::string_view, const Arguments& zone) {
                                                    words.push_back(zone.Get<std::string>(0));
                                                });
    WeaponData weapon;
    weapon.damage = 60;

    // Two hits of 60 fell the target: the first only sets it swinging and the second takes it
    // down. The second round repeats the first, so damage kept from round one would make its first
    // hit fell the target instead.
    for (int round = 0; round < 2; ++round) {
        Strike(*hinge.Find("Heart"), weapon);
        RunSeconds(0.1);
        EXPECT_EQ(target.CurrentState(), SampleHarmonic::State::Swinging);
        EXPECT_GT(lean(), 5);

        // Felled in mid-swing, it goes over about its hinge without twisting.
        Strike(*hinge.Find("Trunk"), weapon);
        RunFrames(5);
        // A turn about the hinge's own x axis leaves the right axis where it is. Any twist would
        // pull its x below 1.
        EXPECT_NEAR((hinge.LocalRotation() * engine::kRight).x, 1, 1e-4);
        RunSeconds(1.1);
        EXPECT_NEAR(lean(), 95, 0.1);
        RunSeconds(2);
        EXPECT_LT(lean(), 0.1);
    }
    EXPECT_THAT(words, testing::ElementsAre("Heart", "Body", "Heart", "Body"));
}

TEST_F(EffectsTest, PelletsSpreadInTheirConeAndArePackedAgainForTheNextShot) {
    auto& cloud = *Build("{template: WeaponBullets/Bullet_ball}").GetComponent<ShotGunBullets>();
    const SceneObject& pellet = *cloud.bullets.at(0);
    const Vec3 packed = pellet.LocalPosition();

    cloud.InitBullets(0.2f);
    RunSeconds(0.5);
    const Vec3 spread = pellet.LocalPosition() - packed;
    EXPECT_GE(spread.z, 0.05f);
    EXPECT_LE(engine::AngleBetween(spread, engine::kForward), cloud.angel);

    cloud.InitBullets(0.2f);
    // No frame runs after InitBullets, so the pellets must be back in place when the call returns.
    EXPECT_EQ(pellet.LocalPosition(), packed);
}

TEST_F(EffectsTest, ABulletSpinsUpAtRealSpeedAndATracerStopsAtItsEndOrItsTime) {
    SceneObject& bullet = Build("{RotationBullet: }");
    SceneObject& flash = Build("{RotationFlash: }");
    const auto turn = [&](const SceneObject& spinner) {
        const float before = spinner.LocalEulerAngles().z;
        RunFrames();
        // Adding 360 keeps the result positive when the angle wraps: from 350 to 10 it is -340 +
        // 360 = 20. A turn backwards by 3 therefore reads as 357, which is what the flash is
        // expected to give.
        return std::fmod(spinner.LocalEulerAngles().z - before + 360, 360.0f);
    };
    engine::Time::Get().SetScale(0.05f);
    RunFrames();
    EXPECT_NEAR(turn(bullet), 5, 0.2f);
    engine::Time::Get().SetScale(1);
    RunSeconds(1);
    EXPECT_NEAR(turn(bullet), 20, 1);
    EXPECT_NEAR(turn(flash), 357, 0.01f);

    AddFile("WeaponFire/InstantBullet.yaml", "MotionBullet: {speed: 10, lifeTime: 1}");
    // At speed 10 a reach of 5 is covered in 0.5 seconds. A reach of 50 would need 5 seconds, so
    // the lifetime of 1 stops that tracer at z = 10. Each is checked 0.1 seconds before its end
    // and 0.05 after it.
    for (const auto& [reach, seconds] : {std::pair{5.0f, 0.5}, std::pair{50.0f, 1.0}}) {
        SceneObject& tracer = *TakeFromPool("WeaponFire/InstantBullet");
        tracer.SetPosition(Vec3(0));
        tracer.SetActive(true);
        tracer.GetComponent<MotionBullet>()->Init({0, 0, reach});
        RunSeconds(seconds - 0.1);
        EXPECT_TRUE(tracer.IsActive());
        RunSeconds(0.15);
        EXPECT_FALSE(tracer.IsActive());
        EXPECT_NEAR(tracer.Position().z, seconds * 10, 0.3f);
    }
}

TEST_F(EffectsTest, TheMaulingOverlayRunsItsStagesAfreshEachTime) {
    for (int showing = 0; showing < 2; ++showing) {
        SceneObject& overlay = *TakeFromPool("FX/BloodEffect");
        overlay.SetActive(true);
        // The stages begin at 0, 0.5 and 1. At 0.4 only the first stain has grown, and at 1.08 the
        // third stage is under way. In the second showing, an overlay that was not reset would
        // already have Stain2 at full size at 0.4.
        overlay.GetComponent<BloodEffect>()->SetTime(0, 0.5f, 1, 1.5f);
        const auto size = [&](const char* stain) { return overlay.Find(stain)->LocalScale().x; };

        RunSeconds(0.4);
        EXPECT_EQ(size("Stain1"), 1);
        EXPECT_EQ(size("Stain2"), 0);
        EXPECT_EQ(size("Stain5"), 0);

        // It goes back in the middle of its third stage.
        RunSeconds(0.68);
        EXPECT_EQ(size("Stain2"), 1);
        EXPECT_GT(size("Stain5"), 0);
        ReturnToPool(&overlay, "FX/BloodEffect");
    }
}

TEST_F(EffectsTest, PartsStartTheirEmitterScrollTheFlashAndHoldAPose) {
    // The emitter does not play by itself and starts at speed 3, so both checks below depend on
    // the parts beside it.
    const auto& puff = *Build(R"(
ParticleEmitter: {playOnEnable: false, playbackSpeed: 3, duration: 1, life: 1, bursts: [{count: 4}]}
EmitParticle: {particle: .}
ParticleSpeed:
)")
                            .GetComponent<engine::ParticleEmitter>();
    RunFrames();
    EXPECT_TRUE(puff.IsPlaying());
    EXPECT_EQ(puff.playbackSpeed, 1);

    const auto& flash = *Build(R"(
MeshRenderer: {mesh: Quad, material: {shader: Particles/Additive}}
FlashControl:
)")
                             .GetComponent<engine::Renderer>()
                             ->SharedMaterial();
    const auto scrolled = [&] { return flash.GetVector("_DecalTexTiling").z; };
    RunSeconds(0.5);
    EXPECT_NEAR(scrolled(), -0.5f, 0.02f);

    // Past a whole turn it starts again from 0.
    RunSeconds(0.7);
    EXPECT_NEAR(scrolled(), -0.2f, 0.02f);

    // Started in slow motion, a clip keeps its real pace; a frozen pose stays where it was put.
    constexpr std::string_view kGrowing =
        "{name: Grow, tracks: {.: {scale: [[0, 0], [1, 1]]}}, wrap: Loop}";
    engine::Time::Get().SetScale(0.05f);
    const auto& quick =
        *Build(fmt::format("{{ClipPlayer: {{clips: [{}]}}, PlayAnimSpeedControl: }}", kGrowing))
             .GetComponent<engine::ClipPlayer>();
    // The clip scales from 0 to 1 in one second, so the scale equals the clip's time and a stop at
    // 0.5 must read 0.5.
    SceneObject& still = Build(fmt::format(
        "{{ClipPlayer: {{clips: [{}]}}, AnimationStop: {{animName: Grow, stopTime: 0.5}}}}",
        kGrowing));
    RunFrames();
    engine::Time::Get().SetScale(1);
    RunSeconds(1);
    // The speed is 1 / 0.05 = 20, taken when the clip started, and it stays so after the time
    // scale returns to 1.
    EXPECT_FLOAT_EQ(quick.Find("Grow")->speed, 20);
    EXPECT_NEAR(still.LocalScale().x, 0.5f, 1e-4f);
}

TEST_F(EffectsTest, SmallPartsFadeKickAndRepeat) {
    SceneObject& piece = Build(R"(
MeshRenderer: {mesh: Quad, material: {shader: Particles/Additive}}
MaterialAlphaFader: {rotationMaxY: 0}
RigidBody: {isKinematic: true, useGravity: false}
BulletsForces: {x: 200, xDeviation: 0}
)");
    const auto alpha = [&] {
        return piece.GetComponent<engine::Renderer>()->SharedMaterial()->GetColor("_TintColor").a;
    };
    const auto& body = *piece.GetComponent<engine::RigidBody>();
    RunSeconds(0.25);
    EXPECT_NEAR(alpha(), 0.25, 0.02);
    EXPECT_NEAR(body.velocity.x, 4, 0.01);
    piece.SetActive(false);
    piece.SetActive(true);
    // The fade had brought the alpha down to 0.25. Switching the piece off and on must restore the
    // starting 0.5 and the kinematic body at once, ready for another use.
    EXPECT_EQ(alpha(), 0.5f);
    EXPECT_TRUE(body.IsKinematic());

    const auto& geyser = *Build(R"(
ParticleEmitter: {playOnEnable: false, duration: 0.1, life: 0.1, bursts: [{count: 1}]}
ClockParticle: {startTime: 1, minTimePeriod: 2, maxTimePeriod: 2}
)")
                              .GetComponent<engine::ParticleEmitter>();
    // This offset puts the checks at 1.08, 2.08 and 3.08 seconds. Bursts are due at 1 and then
    // every 2 seconds, so the first and third checks catch one just begun, and the second falls in
    // the gap.
    RunSeconds(0.08);
    for (const bool isDue : {true, false, true}) {
        RunSeconds(1);
        EXPECT_EQ(geyser.IsPlaying(), isDue);
    }
}

}  // namespace
}  // namespace kestrova
