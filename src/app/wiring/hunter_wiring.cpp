/*
 * Answers the hunter tier's questions about the current mission from the game manager and the
 * mission services, with fallbacks for two of them when no game manager exists.
 */
#include "app/wiring/wiring.h"
#include "hunter/services.h"
#include "missions/game_manager.h"
#include "missions/services.h"

namespace kestrova {
namespace {

class HunterWiring final : public HunterServices {
    const LevelData* CurrentMission() override {
        return GameManger::Instance() ? Missions().CurrentLevelData() : nullptr;
    }
    bool IsMissionPlaying() override {
        return Missions().CurrentLeveState() == LevelState::Playing;
    }
    bool MustSuccess(const LevelData& mission) override {
        return MissionServices::Get().MustSuccess(mission);
    }

    engine::Curve BulletMotionCurve() override {
        const GameManger* game = GameManger::Instance();
        // The qualified name picks the base class's own curve. A plain call would come back to
        // this override and, without a game manager, recurse without end.
        return game ? game->BulletMotionCurve : HunterServices::BulletMotionCurve();
    }
};

}  // namespace

void ConnectHunter() {
    // The hunter's own tests bring a stand-in for the mission.
    if (HunterServices::Exists()) return;
    static HunterWiring wiring;
}

}  // namespace kestrova
