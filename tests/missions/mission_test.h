/*
 * Runs a whole mission with the game's own rules on a simple field and gives tests short ways to
 * kill animals and read the result. The constructor fills in a small mission, Start hands it to
 * the game and creates the player before the level begins, and the end states are collected as
 * they are announced. A derived fixture may launch the game itself, for instance after setting up
 * tables; Start then skips that step.
 */
#pragma once

#include <fmt/format.h>

#include "animals/animal.h"
#include "animals/navigation/node.h"
#include "engine/scene/template.h"
#include "game_support/game_test.h"
#include "missions/game_manager.h"
#include "missions/special_level_manager.h"
#include "profile/player_data_manager.h"

namespace kestrova {

/// A mission on a flat field, with the game's own rules, animals and camera but no screens.
///
/// Change `mission`, and then call `Start`.
class MissionTest : public support::GameTest {
protected:
    using GameMode = LevelData::GameMode;
    using Profile = PlayerDataManager;
    using Regions = std::vector<const char*>;

    explicit MissionTest(PerformanceLevel tier = PerformanceLevel::Hight) : GameTest(tier) {
        mission.LevelName = "Trial";
        mission.RegionName = "Advanced";
        mission.layoutName = "Field";
        mission.audioName.clear();
        mission.target = "Gemsbok";
        mission.goal = mission.minSpwanCount = 2;
        mission.CurrentAnimalLevel = 0;
        mission.startPostion = 0;
        mission.motionBoat = false;
        Messager::OnLevelEndAction.Add(this, [this](LevelState end) { ends.push_back(end); });
    }
    // The message list is static and outlives the fixture, so a callback left in it would use a
    // destroyed object.
    ~MissionTest() override { Messager::OnLevelEndAction.RemoveAll(this); }

    void Start(std::string_view layout = "Field") {
        if (!GameManger::Instance()) Launch();
        mission.layoutName = fmt::format("missions/{}", layout);
        // The game gets a pointer to the member, not to a temporary, so the mission lasts as long
        // as the fixture.
        Missions().SetCurrentLevelData(&mission);
        // Made once and kept, so a second Start in the same test does not stack another ground on
        // it.
        if (!ground_) ground_ = engine::Instantiate("missions/Ground");
        GameManger::Instance()->CreaterPlayer(weapon);
        GameManger::Instance()->StartLevel();
        RunFrames();
    }

    static std::vector<Animal*> Living(std::string_view species = "") {
        // A copy, so that the erasing below leaves the game's own list alone. An empty species
        // keeps every live animal.
        std::vector<Animal*> animals = Animal::ALL();
        std::erase_if(animals, [&](const Animal* animal) {
            return !animal->IsALive ||
                   !(species.empty() || animal->CurrentAnimalData()->AnimalName == species);
        });
        return animals;
    }

    /// A killing shot through these regions of the first live animal, which is seen right through.
    static void Kill(const Regions& regions = {"Body"}, std::string_view species = "") {
        // Throws if no such animal is alive, which ends the test before anything is dereferenced.
        Animal& animal = *Living(species).at(0);
        WeaponShotInfo pellet{&animal, 10000, {}};
        for (const char* region : regions) pellet.hitInfoList.push_back({region, {}});
        // The hit is processed here only if NotifyHit returns false.
        if (!animal.NotifyHit(pellet, {&animal}, true)) animal.ProcessingHit(false);
    }

    static LevelState Outcome() { return Missions().CurrentLeveState(); }

    LevelData mission;
    std::string weapon = "Rifle_1_A";
    std::vector<LevelState> ends;

private:
    Ref<SceneObject> ground_;
};

}  // namespace kestrova
