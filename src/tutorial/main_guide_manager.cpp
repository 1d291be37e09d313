#include "tutorial/main_guide_manager.h"

#include "content/data/level_data.h"
#include "profile/player_data_manager.h"

namespace kestrova {

bool MainGuideManager::MustSuccess(const LevelData* levelData) {
    using Profile = PlayerDataManager;
    if (!levelData) return false;
    if (levelData->LevelName == Profile::RifleHelpName) return !Profile::GetRifleGuideState();
    return levelData->LevelName == Profile::ThremalHelpName && !Profile::GetThermalGuideState();
}

void MainGuideManager::OnWake() {
    GuideManager::OnWake();
    instance_ = this;
}

void MainGuideManager::Init() {}

}  // namespace kestrova
