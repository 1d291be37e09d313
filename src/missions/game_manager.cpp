/*
 * Sets up the game's managers once, in order of dependence, then updates the mission runner each
 * frame and switches local notifications as the app gains or loses focus.
 */
#include "missions/game_manager.h"

#include "content/data/data_manager.h"
#include "framework/core/screen_metrics.h"
#include "profile/import_update_manager.h"
#include "profile/player_data_manager.h"

namespace kestrova {

void GameManger::Describe(Description<GameManger>& type) {
    type.Inherit<HostBridge>();
    type.Field("BulletMotionCurve", &GameManger::BulletMotionCurve)
        .Field("ScenceName", &GameManger::ScenceName);
}

void GameManger::OnWake() {
    SingletonDontDestoryVelmor::OnWake();
    // Nothing is set up or subscribed unless an instance is registered.
    if (!Exists()) return;

    // Each step needs those before it.
    KeepScreenAwake(false);
    InitPlatform();
    PerformanceManager::Init();
    DataManager::Instance()->InitData();
    PlayerDataManager::Init();
    ImportUpdateManager::Instance().Read();
    currentState = GameState::NONE;

    // The runner subscribes as it is made, so it hears of a mission's end first.
    mLevelManager.emplace();
    Messager::OnLevelEndAction.Add(this, &GameManger::OnLevelEnd);
}

void GameManger::OnStart() {
    // An earlier run that ended out of focus may have left notifications registered.
    RemoveRegisterLocalNotification();
}

void GameManger::OnFrame() {
    // Outside a hunt both the mission clock and the countdown to an announcement stand still.
    if (currentState == GameState::PLAYING) mLevelManager->Update();
}

void GameManger::OnFocus(bool focused) {
    if (focused) {
        RemoveRegisterLocalNotification();
    } else {
        RegisterLocalNotification();
    }
}

}  // namespace kestrova
