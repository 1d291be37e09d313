/*
 * Lets the missions tier ask the tutorial whether a mission must succeed, and end the tutorial
 * step at `AnestheticTips`, through one object that lasts for the process.
 */
#include "app/wiring/wiring.h"
#include "missions/services.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {
namespace {

class MissionWiring final : public MissionServices {
    bool MustSuccess(const LevelData& mission) override {
        return MainGuideManager::MustSuccess(&mission);
    }
    void EndAnestheticTips() override { Tutorial::EndIfAt<MainGuideManager::AnestheticTips>(); }
};

}  // namespace

void ConnectMissions() {
    static MissionWiring wiring;
}

}  // namespace kestrova
