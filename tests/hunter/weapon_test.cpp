/*
 * Runs the weapons through their states: firing, reloading, aiming, upgrades, grenades and night
 * vision goggles. Each test sends input, lets frames pass and compares the states gone through,
 * the rounds left, the sounds played and the objects left in the scene. Several tests break an
 * action off halfway, because that is where a prop, an overlay or a remembered sight could stay
 * behind. The last two build their own player, as the shared Arm helper would not work there.
 */
#include "engine/scene/scene_loader.h"
#include "framework/core/pool_manager.h"
#include "framework/ui/widgets/black_fade.h"
#include "hunter/effects/stun_grenade.h"
#include "hunter/effects/view_manager.h"
#include "hunter/hunter_test.h"
#include "profile/owned_gear.h"

namespace kestrova {
namespace {

using enum WeaponState;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Firearm : public HunterTest {
protected:
    void Spend(int rounds) { Gun().AddBullet(-rounds); }

    // A fatal assertion in a helper only leaves the helper. If the state never comes, the test is
    // marked as failed but the caller carries on.
    void RunUntilIn(WeaponState state) {
        ASSERT_TRUE(RunUntil([&] { return Gun().CurrentFSMState() == state; }));
    }

    static bool IsThermal() {
        return ViewManager::Instance()->CurrentViewMode() == ViewManager::ViewMode::Infrared;
    }
};

TEST_F(Firearm, EachActionFiresItsRoundsAndComesBackToTheEye) {
    const struct {
        const char* weapon;
        int rounds;
        // The states passed through between the trigger and idle, with repeats merged. Special_2_A
        // loads itself after its shot, so its row ends with no round missing.
        std::vector<WeaponState> states;
    } cases[] = {
        {"Rifle_1_A", 1, {OneShot, Rechamber}},
        {"Rifle_4_A", 1, {OneShot}},
        {"AR_1_A", 1, {MoreShot}},
        {"AR_2_A", 3, {MoreShot}},
        {"Special_2_A", 0, {OneShot, Load}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.weapon);
        Arm(row.weapon);
        Aim();
        Press(Touch::Shoot);
        EXPECT_EQ(StatesUntilIdle(), row.states);
        EXPECT_EQ(Gun().MaxBullet() - Gun().BulletCount(), row.rounds);

        // The weapon goes down to work its action in some rows, so the sight is given up to a
        // second to come back by itself.
        EXPECT_TRUE(RunUntil([] { return Hunter().SightState(); }, 1));
        // A scoped weapon shows the scope picture and hides the gun model; one without a scope
        // does the reverse.
        EXPECT_EQ(scope->IsActive(), Gun().HasScope());
        EXPECT_NE(IsDrawn(Gun().Object()), Gun().HasScope());
        EXPECT_LT(Rig().Fov(), PlayerCamera::DefaultFov());
    }
}

TEST_F(Firearm, AHeldTriggerEmptiesTheMagazineWhichIsThenSwappedWithItsSounds) {
    Arm("AR_1_A");
    while (!Gun().isBulletEmpty()) Press(Touch::Shoot);
    // No reload is asked for: the last shot is still running when the loop ends, and the empty
    // magazine leads on to Load and Rechamber.
    EXPECT_THAT(StatesUntilIdle(), ElementsAre(MoreShot, Load, Rechamber));

    const WeaponAudioData& names = Gun().CurrentWeaponAudioData();
    EXPECT_EQ(Gun().BulletCount(), Gun().MaxBullet());
    // One shot sound for each round of a full magazine, but a single rechambering for the whole
    // swap.
    EXPECT_THAT(sounds, Contains(names.shotAudio).Times(Gun().MaxBullet()));
    EXPECT_THAT(sounds, Contains(names.rechamber).Times(1));

    // With a full magazine the request changes nothing, so the weapon stays idle.
    Press(Touch::Load);
    EXPECT_TRUE(Hunter().isWeaponIdle());
}

TEST_F(Firearm, RoundsGoInOneByOneUntilTheTriggerCutsThatShort) {
    Arm("Rifle_1_A");
    Spend(3);
    Press(Touch::Load);
    StatesUntilIdle();
    EXPECT_EQ(Gun().BulletCount(), Gun().MaxBullet());
    // One sound for each of the three missing rounds, since this weapon is not loaded by magazine.
    EXPECT_THAT(sounds, Contains(Gun().CurrentWeaponAudioData().reloadAudio).Times(3));

    Spend(3);
    const int before = Gun().BulletCount();
    Press(Touch::Load);
    // Waits for the first round to go in, so that the trigger interrupts a reload that has already
    // done something.
    RunUntil([&] { return Gun().BulletCount() > before; });
    Press(Touch::Shoot);
    // The trigger only ends the loading and does not fire: no OneShot follows, and the one round
    // that went in stays. With two rounds left before, there are now three.
    EXPECT_THAT(StatesUntilIdle(), ElementsAre(Load));
    EXPECT_EQ(Gun().BulletCount(), before + 1);
}

TEST_F(Firearm, TheSightTurnsRoundOnceAndAfterAnyLengthOfTime) {
    Arm("Pistol_1_A");
    const Vec3 hip = Gun().Object().LocalPosition();
    // Zero turns the sight back almost at once, four in the middle of its way.
    for (const int frames : {0, 4}) {
        SCOPED_TRACE(frames);
        for (const bool endsAimed : {false, true}) {
            // The starting side matches the expected end: two presses from the hip end at the hip,
            // and two from the eye end at the eye.
            if (endsAimed) Aim();
            Press(Touch::Sight);
            RunFrames(frames);
            Press(Touch::Sight);
            // This press comes while the sight is already on its way back and must be ignored;
            // otherwise the sight would end on the other side.
            if (frames > 0) Press(Touch::Sight);
            RunFrames(frames + 1);

            EXPECT_EQ(Hunter().SightState(), endsAimed);
            EXPECT_EQ(Gun().IsScopeEnable, endsAimed);
            EXPECT_EQ(Gun().Object().LocalPosition() == hip, !endsAimed);
            EXPECT_EQ(Gun().CurrentSightReticle()->Alpha(), endsAimed ? 0 : 1);
        }
        // The inner loop ends aimed, so this lowers the gun again for the next number of frames.
        Press(Touch::Sight);
        RunSeconds(1);
    }
}

TEST_F(Firearm, EveryWeaponTakesItsHandsAndItsUpgrades) {
    using Type = WeaponData::WeaponType;
    for (const Type type :
         {Type::Rifle, Type::Shotgun, Type::AssaultRifles, Type::Pistol, Type::Other}) {
        for (const std::string& name : DataManager::GetWeaponNameList(type)) {
            SCOPED_TRACE(name);
            const WeaponTableData& table = *DataManager::GetWeaponTableData(name);
            std::int64_t state = 1;
            for (int kind = 0; kind < WeaponTableData::kKindCount; ++kind) {
                // The number of upgrades of a kind is also its highest level, so each weapon is
                // tried fully upgraded. A kind without upgrades gets level 0.
                const auto levels = static_cast<int>(table.GetUpdateWeaponList(kind).size());
                state = OwnedGear::SetUpgrade(state, kind, levels);
            }
            // Saved before Arm, so that the weapon is made with these upgrades.
            OwnedGear::SaveWeaponState(name, state);
            Arm(name);

            const int zoom = WeaponData::KindOf(WeaponData::WeaponDataType::ZoomUpgrade);
            if (table.GetUpdatePartState(zoom)) {
                const SceneObject& anchor = *Gun().Object().Find("sightParent");
                // Exactly one sight may hang here, that of the last zoom level; sights of lower
                // levels must not pile up beside it.
                ASSERT_EQ(anchor.ChildCount(), 1u);
                EXPECT_EQ(anchor.Child(0).name, table.GetUpdateWeaponList(zoom).back().weaponName);
            }
            const auto& hands = *Rig().Object().GetComponentInChildren<engine::SkinnedRenderer>();
            // The skin of the hands has to follow bones inside the gun that is held now, and not
            // those of the weapon before it.
            EXPECT_TRUE(hands.bones.front()->IsInside(Gun().Object()));
        }
    }
}

TEST_F(Firearm, AGrenadeAndItsRingGoBackToThePoolThrownOrNot) {
    Arm("Rifle_1_A");
    Aim();
    for (const bool isThrown : {true, false}) {
        Hunter().UseStunGrenade();
        EXPECT_FALSE(Hunter().isCanUseProp());
        RunUntilIn(ThrowGrenade);
        // Held by reference, because the ring ends without a parent and could no longer be found
        // through the gun.
        const Ref<SceneObject> body = Gun().Object().Find("stungrenade_body");
        const Ref<SceneObject> ring = Gun().Object().Find("stungrenade_ring");
        ASSERT_TRUE(body && ring);

        if (!isThrown) Hunter().ChangeWeapon(0.2f);
        ASSERT_TRUE(RunUntil([&] { return !body->IsActive(); }));
        // Only a thrown grenade gets beyond z = 10; one cut short goes back from close to the
        // hunter.
        EXPECT_EQ(body->Position().z > 10, isThrown);
        EXPECT_FALSE(ring->IsActive() || ring->Parent());
        if (isThrown) {
            EXPECT_TRUE(RunUntil([] { return Hunter().SightState(); }));
        }
    }

    // The throw that was cut short began at the eye, which taking the gun out must forget.
    RunUntilIn(None);
    Hunter().SetWeaponIn();
    RunSeconds(2);
    EXPECT_TRUE(Hunter().IdleState() && Hunter().isWeaponIdle());
}

TEST_F(Firearm, GogglesGoOnInTheirTimeDrainLockAndAreCooled) {
    Arm("Pistol_1_A");
    Sight& sight = Gun().Sight();
    const WeaponData& goggles = Gun().CurrentNightVisionData();
    const double start = engine::Time::Get().Now();
    Hunter().UseNightVision(true);
    EXPECT_THAT(StatesUntilIdle(), ElementsAre(Out, NightVisionUse, In));
    // The put-on time covers all three steps, from lowering the gun to having it up again.
    EXPECT_NEAR(engine::Time::Get().Now() - start, goggles.PutOnTime, 0.1);
    EXPECT_TRUE(IsThermal());

    // For a battery life of 10, the goggles still work but flicker at 13 seconds and are off by
    // 23.
    RunSeconds(goggles.batteryLife + 3);
    EXPECT_TRUE(IsThermal() && ViewManager::Instance()->StartFlick);
    RunSeconds(10);
    EXPECT_FALSE(IsThermal() || ViewManager::Instance()->StartFlick);

    Hunter().UseNightVision(true);
    // Locked goggles leave the weapon alone and only send the host a message.
    EXPECT_TRUE(Hunter().isWeaponIdle());
    EXPECT_THAT(hostCalls, Contains(HasSubstr("Overheated")));

    // With this flag set the goggles work again at once, and the charge is still full after 30
    // seconds of use.
    sight.SetIsDraing(true);
    Hunter().UseNightVision(true);
    RunSeconds(30);
    EXPECT_TRUE(IsThermal());
    EXPECT_EQ(sight.Charge(), 1);
}

TEST_F(Firearm, GogglesCutShortLeaveNothingBehind) {
    SceneObject& overlay = Build("{BlackAnimFadeInOutControl: , Sprite: }");
    overlay.SetActive(false);
    // Counted before any weapon is made. The last pass of the loop destroys its weapon, so the
    // count at the end compares like with like.
    const std::size_t bare = Rig().Object().ChildCount();

    for (const bool leavesRange : {false, true}) {
        Arm("Pistol_1_A");
        Hunter().UseNightVision(true);
        // The active overlay marks the middle of putting the goggles on, which is where the action
        // is cut short.
        ASSERT_TRUE(RunUntil([&] { return overlay.IsActive(); }));
        leavesRange ? Hunter().DestroyWeapon() : Hunter().ChangeWeapon(0.2f);
        RunSeconds(2);
        EXPECT_FALSE(overlay.IsActive() || IsThermal());
    }
    EXPECT_EQ(Rig().Object().ChildCount(), bare);
}

TEST_F(Firearm, TheRangeIgnoresTheLastMission) {
    mission.level.gameMode = LevelData::GameMode::Motion_Wave_Mode;
    AddFile("Scenes/MainRange.scene.yaml", "children: [{name: Camera, template: CameraRig}]");
    engine::SceneLoader::Get().Load("MainRange");
    // Loading takes some frames. Rig() dereferences the camera instance, so the old stage must be
    // gone and the new rig there before going on.
    ASSERT_TRUE(RunUntil([&] { return !stage && PlayerCamera::Instance(); }));

    // Arm is no use here, because it needs the scope, which went with the old stage.
    Player& hunter = engine::Scene::Get().Create("Player").AddComponent<Player>();
    hunter.InitPlayer("Pistol_1_A");
    EXPECT_FALSE(hunter.IsMotionMode() || Rig().carTransform);
}

TEST_F(Firearm, AnUnknownWeaponIsReportedAndLeavesTheHunterHarmless) {
    Player& hunter = engine::Scene::Get().Create("Player").AddComponent<Player>();
    hunter.InitPlayer("Blunderbuss");
    hunter.SetWeaponIn();
    hunter.UseStunGrenade();
    Press(Touch::Shoot);
    hunter.LevelEnd();
    // Exactly one error is expected although five calls follow each other without a weapon. The
    // exchange also empties the log for whatever reads it next.
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("Blunderbuss")));
}

}  // namespace
}  // namespace kestrova
