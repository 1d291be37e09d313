/*
 * Launches the game at a chosen performance tier and builds a small world in it before each test
 * body runs. The order in the constructor matters: the launch comes first, then the world, and
 * then the nodes are initialised, since Spawn looks up Pasture among them. The derived fixture
 * takes its tier from the test parameter, so one body runs on several tiers and asks AtLeast what
 * to expect.
 */
#pragma once

#include "animals/animal_factory.h"
#include "animals/navigation/node_manager.h"
#include "content/data/data_manager.h"
#include "engine/scene/scene.h"
#include "game_support/game_test.h"
#include "hunter/effects/view_manager.h"

namespace kestrova {

/// A flat field under a low sun, with the shipped effects and the hunter's camera at the origin.
class EffectsTest : public support::GameTest {
protected:
    explicit EffectsTest(PerformanceLevel tier = PerformanceLevel::Hight) : GameTest(tier) {
        Launch();
        // The ground is 2 high and centred at y = -1, so its top lies at y = 0. It is 600 long, so
        // it ends at z = 300.
        world = Build(R"(
PoolManager:
UIEventHandler:
ViewManager:
children:
  - {name: Sun, rotation: [30, 90, 0]}
  - name: Ground
    layer: 11
    position: [0, -1, 0]
    scale: [600, 2, 600]
    BoxCollider:
    MeshRenderer: {mesh: Cube, material: {shader: Unlit/Texture}}
  - {name: Pasture, position: [0, 0, 30], Node: {mRadius: 4, mConnections: [Exit]}}
  - {name: Exit, position: [250, 0, 30], Node: {mRadius: 5, TheLevelState: InOutState}}
  - {name: Rig, template: CameraRig, position: [0, 1.6, 0]}
  - {template: HuntEffects, CharacterShadow: {lightTrans: Sun}}
)");
        NodeManager::Instance().InitNode();
        RunFrames();
    }

    /// A species that never charges.
    Animal& Spawn(const Vec3& position) {
        Animal* animal = AnimalFactroy::Instance().CreateAnim(
            DataManager::GetAnimData("Kudu"), NodeManager::Instance().GetLevelNode("Pasture"));
        if (!animal) throw std::runtime_error(testing::PrintToString(log.errors));
        animal->SetPosition(position);
        RunFrames(2);
        return *animal;
    }

    /// The live object of that name; null without one.
    static SceneObject* Shown(std::string_view name) { return engine::Scene::Get().Find(name); }
    static ViewManager& View() { return *ViewManager::Instance(); }

    Ref<SceneObject> world;
};

class EffectsOnEachTier : public testing::WithParamInterface<PerformanceLevel>, public EffectsTest {
protected:
    EffectsOnEachTier() : EffectsTest(GetParam()) {}

    // This compares enumerators, so it relies on the tiers being declared from the weakest to the
    // best.
    static bool AtLeast(PerformanceLevel tier) { return GetParam() >= tier; }
};

}  // namespace kestrova
