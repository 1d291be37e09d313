/*
 * Answers the animals' questions about the mission by passing them to the game and level managers,
 * so animal code need not depend on those.
 */
#include "app/wiring/wiring.h"
#include "hunter/animal_answers.h"
#include "missions/game_manager.h"

namespace kestrova {
namespace {

class AnimalWiring final : public HunterAnswers {
    const LevelData* CurrentLevelData() override {
        // A scene can run without the game manager, and then there is no level to report.
        return GameManger::Instance() ? Missions().CurrentLevelData() : nullptr;
    }
    float CurrentVigilanceTime() override { return Missions().CurrentVigilanceTime(); }
    void SetCurrentVigilanceTime(float level) override {
        Missions().SetCurrentVigilanceTime(level);
    }
    bool IsShotGoalPart(std::string_view partName) override {
        return Missions().IsShotGoalPart(partName);
    }
    bool isNeedStartLastCamera(const AnimalData& species, const ShotInfo& kill) override {
        return Missions().isNeedStartLastCamera({kill, &species, true});
    }
    void LoseLevel(float afterSeconds) override {
        // The cause is fixed, because animals end a level only by a charge.
        Missions().SetLevelEnd(LevelState::Lost, afterSeconds, LevelManager::LossCause::Charge);
    }
    void StartAttack(Animal& animal) override { GameManger::Instance()->StartAttack(animal); }
    int NumButton() override { return GameManger::Instance()->NumButton; }
};

}  // namespace

void ConnectAnimals() {
    // The animals' own tests bring a stand-in for the hunter and the mission.
    if (AnimalServices::Exists()) return;
    // Being static, it is built on the first call that gets this far and stays until the program
    // ends, so the animals can keep using it.
    static AnimalWiring wiring;
}

}  // namespace kestrova
