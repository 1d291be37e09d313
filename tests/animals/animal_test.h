#pragma once

#include <string>
#include <vector>

#include "animals/animal_factory.h"
#include "animals/navigation/node_manager.h"
#include "animals/services.h"
#include "content/data/data_manager.h"
#include "engine/render/camera.h"
#include "framework/core/messager.h"
#include "game_support/game_test.h"

namespace kestrova {

/// Stands in for the mission and the hunter, and notes the steps of a charge.
struct FakeHunt : AnimalServices {
    const LevelData* CurrentLevelData() override { return &level; }
    float CurrentVigilanceTime() override { return vigilance; }
    void SetCurrentVigilanceTime(float value) override { vigilance = value; }
    // With organName "Heart" only "Heart" is a goal part; with no organ named, every part is one.
    bool IsShotGoalPart(std::string_view part) override {
        return level.organName.empty() || part == level.organName;
    }
    bool isNeedStartLastCamera(const AnimalData&, const ShotInfo&) override { return killDecides; }
    // Goes straight to the victim without any camera work, so a test has to end the view itself
    // with EndLastShow.
    void StartLastShow(Animal& victim, const std::vector<Ref<Animal>>&, const ShotInfo&) override {
        victim.StartLastShow();
    }
    bool IsInfrared() override { return thermal; }
    int NumButton() override { return 3; }

    // The digits matter, as tests compare whole strings: a time of 0.7 becomes "camera 0.7".
    // LoseLevel keeps two of them, or its 0.01 would read 0.0.
    void HandOverCamera(const Vec3&, float time) override { Note("camera {:.1f}", time); }
    void PutWeaponAway(float time) override { Note("weapon {:.1f}", time); }
    void StartAttack(Animal&) override { Note("leap"); }
    void SwingNearWeapon(bool succeeds) override { Note("swing {}", succeeds); }
    void LoseLevel(float time) override { Note("lost {:.2f}", time); }
    void AbandonCharge() override { Note("abandoned"); }

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        steps.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    LevelData level;
    float vigilance = 0;
    bool killDecides = false;
    bool thermal = false;
    std::vector<std::string> steps;
};

/// The stand-in must be there before the game is wired.
struct HuntHolder {
    // Bases are constructed in the order listed, so as the first base of AnimalTest this exists
    // before GameTest is built, and is destroyed after it.
    FakeHunt hunt;
};

/// The real animals, with a hunter whose eye is 1.6 m above the origin, looking along +z.
class AnimalTest : protected HuntHolder, public support::GameTest {
protected:
    explicit AnimalTest(PerformanceLevel tier = PerformanceLevel::Hight) : GameTest(tier) {
        Launch();
        eye = Build("{tag: MainCamera, position: [0, 1.6, 0], Camera: }");
        Messager::onAnimalExitedAction.Add(eye.Get(), [this](Animal&) { ++exits; });
        Messager::onAnimalKilledAction.Add(eye.Get(), [this](Animal&) { ++kills; });
    }

    /// Flat ground with a pasture 30 m ahead, an exit to the right of it and a node at the stand.
    void BuildField() {
        // The ground box is 2 m high around y = -1, so its top lies at y = 0, the height of the
        // nodes.
        Build(R"(
children:
  - {name: Ground, layer: 11, position: [0, -1, 0], BoxCollider: {size: [600, 2, 600]}}
  - {name: Pasture, position: [0, 0, 30], Node: {mRadius: 4, mConnections: [Exit, Stand]}}
  - {name: Exit, position: [40, 0, 30], Node: {mRadius: 5, TheLevelState: InOutState}}
  - name: Stand
    position: [0, 0, 16]
    Node: {TheLevelState: SmoothState, isNearPlayerCameraNode: true}
)");
        // Has to come after the build, when the nodes exist.
        NodeManager::Instance().InitNode();
    }

    static Node* Find(std::string_view name) { return NodeManager::Instance().GetLevelNode(name); }

    /// Null at the limit.
    static Animal* Create(std::string_view species, int limit = AnimalFactroy::kNoLimit) {
        return AnimalFactroy::Instance().CreateAnim(DataManager::GetAnimData(species),
                                                    Find("Pasture"), 0, limit);
    }

    Animal& Spawn(std::string_view species) {
        Animal* animal = Create(species);
        // Throws with the logged errors, because a fatal test assertion cannot be used in a
        // function that returns a value.
        if (!animal) throw std::runtime_error(testing::PrintToString(log.errors));
        RunFrames(2);
        return *animal;
    }

    /// One pellet through these regions, applied at once unless it starts the kill view.
    static void Shoot(Animal& animal, const std::vector<std::string>& regions, float damage) {
        WeaponShotInfo pellet{.animal = animal, .damge = damage};
        for (const std::string& region : regions) pellet.hitInfoList.push_back({region, {}});
        // NotifyHit returns true when the kill view has begun. The hit then stays pending until
        // the test ends the view and calls ProcessingHit(true).
        if (!animal.NotifyHit(pellet, {})) animal.ProcessingHit(false);
    }

    template <class Condition>
    bool RunUntil(Condition holds, double seconds = 30) {
        // The condition is asked before each step, so one that already holds costs no frame. It is
        // asked afresh at the end, which also counts one met by the very last frame.
        for (double time = 0; time < seconds && !holds(); time += support::kFrameSeconds)
            RunFrames();
        return holds();
    }

    bool RunUntilIn(const Animal& animal, AnimalState state) {
        return RunUntil([&] { return animal.IsIn(state); });
    }

    static std::string_view ClipOf(const Animal& animal) {
        return animal.CurrentAnimState()->Name();
    }

    Ref<SceneObject> eye;
    int exits = 0;
    int kills = 0;
};

}  // namespace kestrova
