#include "screens/hunt/preview_screen.h"

#include "engine/input/input.h"
#include "hunter/player_camera.h"
#include "missions/game_manager.h"
#include "missions/mission_texts.h"
#include "profile/player_data_manager.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {

void GameInPreviewObject::Describe(Description<GameInPreviewObject>& type) {
    type.Field("ObjectShowLabel", &GameInPreviewObject::ObjectShowLabel)
        .Field("RewardUILabel", &GameInPreviewObject::RewardUILabel)
        .Field("TouchEventObject", &GameInPreviewObject::TouchEventObject);
}

void GameInPreviewObject::OnWake() {
    GameManger::Instance()->CreaterPlayer(PlayerDataManager::GetCurrentUseWeapon());
}

void GameInPreviewObject::Open(UIState*, const Arguments&) {
    if (!PlayerDataManager::GetBaseGuideState()) Tutorial::Start<MainGuideManager::TargetShow>();
    HostBridge::showFeatureView();
}

void GameInPreviewObject::OnStart() {
    if (hunt::Mission().animType == AnimalData::AnimalType::Bird) {
        StartHunt();
    } else {
        if (PlayerCamera* camera = PlayerCamera::Instance()) camera->StartShowCase();
        ShowObjectInfo();
    }
    hunt::Report(HostBridge::FlurrryLevelTitle, "level_enter");
}

void GameInPreviewObject::OnFrame() {
    const engine::Input& input = engine::Input::Get();
    if (!input.Touches().empty() || input.WentDown(engine::Key::MouseLeft)) ClickStart();
}

void GameInPreviewObject::ShowObjectInfo() const {
    ObjectShowLabel->text = StringUtil::GetObjectInfoStr(Missions());
    RewardUILabel->text = std::to_string(hunt::Mission().bounsValue);
}

void GameInPreviewObject::ClickStart() {
    if (!PlayerDataManager::GetBaseGuideState()) Tutorial::End<MainGuideManager::TargetShow>();
    StartHunt();
}

void GameInPreviewObject::StartHunt() {
    GameManger::Instance()->StartLevel();
    HostBridge::DisableFeatureView();
    GoNextState(hunt::kHud);
}

}  // namespace kestrova
