/*
 * Sets up the scene that the hunter tests share and steers the hunter through it frame by frame.
 * The constructor launches the game and builds the stage; Arm must come before the helpers that
 * use the hunter or its gun. Waits run frames until a condition holds, so a state that never comes
 * ends as a failed expectation after a time limit and not as a hang.
 */
#include "hunter/hunter_test.h"

namespace kestrova {

HunterTest::HunterTest(PerformanceLevel tier) : GameTest(tier) {
    Launch();
    mission.level.target = "Gemsbok";
    stage = Build(R"(
PoolManager:
ViewManager:
children:
  - {name: Ground, layer: 11, position: [0, -1, 0], BoxCollider: {size: [600, 2, 600]}}
  - {name: Scope, active: false}
  - {name: Camera, template: CameraRig}
  - name: SightReticle
    SightReticle: {ReticleFour: [Arm]}
    children: [{name: Arm, Widget: }]
)");
    scope = stage->FindChild("Scope");
    engine::Audio::Get().played.Add(
        stage.Get(), [this](const engine::SoundClip& clip) { sounds.emplace_back(clip.Name()); });
    Rig().SetShake(0);
    LookAt({0, 1.6f, 1});
}

void HunterTest::LookAt(const Vec3& point) {
    // The eye is taken to be 1.6 above the origin. The constructor's point {0, 1.6, 1} thus gives
    // the direction (0, 0, 1), and both nodes get no rotation.
    const Vec3 angles = engine::ToEuler(engine::LookRotation(point - Vec3(0, 1.6f, 0)));
    SceneObject& path = Build(fmt::format(R"(
values:
  limits: {{LeftAngle: 20, RightAngle: 30, UpAngle: 10, DownAngle: 5}}
CameraPath: {{mNodes: [Left, Right]}}
children:
  - {{name: Left, position: [-5, 3, 0], rotation: [{0}, {1}, 0], LookNode: $limits}}
  - {{name: Right, position: [5, 3, 0], rotation: [{0}, {1}, 0], LookNode: $limits}}
)",
                                          angles.x, angles.y));
    // Halfway between x = -5 and x = 5 is x = 0, the place the angles were worked out for. Both
    // nodes share one rotation, so the blend keeps it.
    Rig().SetPathPosition(0.5f, path.GetComponent<CameraPath>());
}

void HunterTest::Arm(std::string_view tableName) {
    // The player is made once, so a test can call Arm again to change weapons.
    if (!Player::Current()) engine::Scene::Get().Create("Player").AddComponent<Player>();
    Hunter().SightObject = scope;
    Hunter().InitPlayer(tableName);
    // Gun() dereferences this pointer, so a missing weapon stops the test here with the logged
    // errors.
    if (!Hunter().Weapon()) throw std::runtime_error(testing::PrintToString(log.errors));
    scope->SetActive(false);
    Rig().SetDefaultFov();
    Hunter().SetWeaponIn();
    EXPECT_TRUE(RunUntil([] { return Hunter().isWeaponIdle(); })) << tableName;
}

void HunterTest::Press(Touch input) {
    Hunter().SetTouchEvent(input);
    RunFrames();
}

void HunterTest::Aim() {
    Press(Touch::Sight);
    EXPECT_TRUE(RunUntil([] { return Hunter().SightState(); }));
    Rig().SetShake(0);
    Rig().SetDefaultDelta();
    RunFrames();
}

Animal& HunterTest::Place(std::string_view species, const Vec2& ground) {
    const AnimalData* data = DataManager::GetAnimData(species);
    Animal* animal = AnimalFactroy::Instance().CreateAnim(data);
    if (!animal) throw std::runtime_error(testing::PrintToString(log.errors));
    animal->SetAnimalData(data);
    // The second ground coordinate becomes z: {2, 20} stands at x = 2, z = 20.
    animal->SetPosition({ground.x, 0, ground.y});
    animal->SetHeading(90);
    RunFrames(2);
    return *animal;
}

std::vector<WeaponState> HunterTest::StatesUntilIdle() {
    std::vector<WeaponState> states;
    EXPECT_TRUE(RunUntil([&] {
        if (Hunter().isWeaponIdle()) return true;
        // Repeats are merged: three frames of OneShot and two of Rechamber give {OneShot,
        // Rechamber}. The result is empty if the weapon is already idle.
        if (states.empty() || states.back() != Gun().CurrentFSMState()) {
            states.push_back(Gun().CurrentFSMState());
        }
        return false;
    }));
    return states;
}

}  // namespace kestrova
