/*
 * Takes the player from the menus into a mission and out again, and settles the mission once its
 * outcome is announced. Both ways between scenes store the destination in `NextScenceName` and
 * then load the transit scene, which reads it. On the way in come SetLevel, then CreaterPlayer and
 * StartLevel in the new scene. The announcement arrives in OnLevelEnd, which records the result,
 * picks the next screen and schedules the teardown. The level manager keeps the finished mission
 * as the current one, so that a retry or the move to the next mission can start from it.
 */
#include "animals/animal.h"
#include "animals/animal_factory.h"
#include "content/assets/texture_load.h"
#include "content/assets/weapon_factory.h"
#include "content/data/data_manager.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "framework/core/pool_manager.h"
#include "framework/services.h"
#include "framework/ui/ui_manager.h"
#include "hunter/effects/view_manager.h"
#include "hunter/player.h"
#include "missions/game_manager.h"
#include "profile/achievement_manager.h"
#include "profile/audio_manager.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;
using MissionMode = LevelData::MissionMode;

constexpr const char* kMissionScreen = "UIMainMission";
constexpr const char* kResultScreen = "GameOver";

constexpr const char* kTeardownCall = "UnloadResources";
// Seconds for which the animals and the hunter stay in the scene after the end, unless the player
// leaves sooner.
constexpr double kTeardownDelay = 8;
constexpr float kMusicFade = 0.5f;

constexpr int kFewestCounterTaps = 2;
constexpr int kMostCounterTaps = 4;

/// From this step of the game's helper on, ended missions are counted.
constexpr int kCountingHelperStep = 3;

void ShowScreen(std::string_view key, const Arguments& arguments = {}) {
    if (UIManager* screens = UIManager::Instance()) screens->GoNext(key, arguments);
}

// Two of these missions count on any device, the other three only above the lowest tier. Losing
// one opens the organ tips in place of the failure sound and the result screen.
bool TeachesOrgans(std::string_view mission) {
    if (mission == Profile::thremalHeart2Name || mission == Profile::ThremalLungName) return true;
    return !IsLowestTier() &&
           (mission == Profile::ThremalHelpName || mission == Profile::thremalHeartName ||
            mission == Profile::thremalBrainName);
}

// The stars are checked against the region of the mission just won, but the step forward is taken
// from the player's current region.
void UnlockNextRegion(const LevelData& won) {
    const RegionData* region = DataManager::GetRegionData(won.RegionName);
    if (!region || Profile::GetHaveStarCount(won.RegionName) < region->unlockStarNum) return;

    const std::vector<RegionData*>& ready = DataManager::GetRegionDataList(true);
    const auto current =
        std::ranges::find(ready, Profile::GetCurrentRegionName(), &RegionData::RegionName);
    // There must be an entry after the current one. With three ready regions and the second
    // current, the distance is 2 and the third is taken; for the last it is 1, and for a region
    // not in the list 0, so nothing changes.
    if (ready.end() - current > 1) Profile::SetCurrentRegionState(current[1]->RegionName);
}

void ReleaseCamera() {
    PlayerCamera* camera = PlayerCamera::Instance();
    if (!camera) return;
    camera->SetShake(0);
    camera->carTransform = nullptr;
    camera->Object().SetParent(nullptr);
    camera->SetCameraState(PlayerCamera::State::Play);
}

}  // namespace

// The field is a plain component reference, so the header can do with a forward declaration of the
// class. The cast holds because CreaterPlayer stores nothing but a hunter there. The qualified
// name is needed since this method hides the class.
Player* GameManger::Player() const {
    return static_cast<kestrova::Player*>(mPlayer.Get());
}

// Only the address of the mission is kept, so the data must outlive the whole hunt and not just
// this call.
void GameManger::SetLevel(const LevelData& levelData, float time1, float time2) {
    DisableFeatureView();
    mLevelManager->SetCurrentLevelData(&levelData);
    NextScenceName = levelData.ScenceName;
    Profile::currentUseRegionName.clear();
    StartRoutine(StartNextScence(time1, time2, levelData.energyCost));
}

// The cost comes by value, so the routine needs nothing of the mission while it waits. With waits
// of 1 and 2 seconds, the energy goes after 1 second and the scene after 3.
Routine GameManger::StartNextScence(float time1, float time2, int energyCost) {
    co_await engine::Seconds(time1);
    Profile::UsePlayerEnergy(energyCost, false);
    TextureLoad::Instance().UnloadTexture();
    co_await engine::Seconds(time2);
    engine::SceneLoader::Get().Load(kTransitScene);
}

void GameManger::CreaterPlayer(std::string_view name) {
    // A hunter who is still there is used again and his weapon shown; InitPlayer runs either way,
    // so a second call can change his gear.
    if (Player()) {
        Player()->SetWeaponVisual(true);
    } else {
        mPlayer = &engine::Scene::Get().Create("Player").AddComponent<kestrova::Player>();
    }
    Player()->InitPlayer(name);
}

void GameManger::StartLevel() {
    if (!mLevelManager->CurrentLevelData()) return Log::Error("There is no mission to start");

    EndCaseCamera();
    // Without a hunter or a gear table the mission still starts, with a default weapon record.
    const WeaponTableData* weapon = Player() ? Player()->mWeaponTableData : nullptr;
    mLevelManager->StartLevel(weapon ? weapon->CurrentData() : WeaponData());
    // Set only after the runner has its time and state, because from here on OnFrame advances its
    // clock.
    currentState = GameState::PLAYING;
    if (Player()) Player()->SetWeaponIn();
}

void GameManger::EndCaseCamera() {
    if (PlayerCamera::Exists()) PlayerCamera::Instance()->EndShowCase();
}

void GameManger::StartAttack(Animal& attack) {
    // The upper bound is raised by one because the range leaves it out: 2, 3 or 4 taps. The number
    // is set before the screen opens, so the screen can read it at once.
    NumButton = engine::Random::Get().Range(kFewestCounterTaps, kMostCounterTaps + 1);
    ShowScreen("GamInAttackObject", {Ref<Animal>(&attack)});
}

void GameManger::OnLevelEnd(LevelState state) {
    if (!mLevelManager->CurrentLevelData()) return;
    LevelInternalEnd(state);
    // The scene stays behind the result screen for a while. The call has a name so that
    // UnloadResources can cancel it.
    CallLater(kTeardownCall, kTeardownDelay, [this] { UnloadResources(); });
}

void GameManger::LevelInternalEnd(LevelState state) {
    const LevelData& mission = *mLevelManager->CurrentLevelData();
    if (Profile::GetGameHelper() >= kCountingHelperStep) ++Profile::gameAllTimes;
    for (const std::string_view music :
         {AudioManager::BgmAnimalRun1, AudioManager::BgmAnimalRun2, AudioManager::BgmDrivehunt,
          std::string_view(mission.audioName)}) {
        Sounds().Stop(music, kMusicFade);
    }
    // Stops the runner's updates before the outcome is handled.
    currentState = GameState::NONE;

    if (state == LevelState::Won) {
        HandleWin(mission);
    } else {
        HandleLoss(mission);
    }
    if (mission.missionMode == MissionMode::ChallengeMode) {
        // What is of interest is how far through the story the player was when he tried it.
        const std::string story = Profile::ProgressKey(mission.RegionName, MissionMode::LevelMode);
        FlurrySend(FlurrryLevelTitle, mission.LevelName,
                   std::to_string(Profile::GetRegionLevelProgress(story)));
    }

    if (Player()) Player()->LevelEnd();
    ReleaseCamera();
    if (ViewManager::Exists()) ViewManager::Instance()->SetDefaultMode();
    // The flag lasts through HandleWin, where the pay is made, and must not carry over into the
    // next mission.
    Profile::SetDoubleCashState(false);
}

void GameManger::HandleLoss(const LevelData& mission) {
    // Records the general reason only if no advice about gear was recorded earlier, since the
    // first reason holds.
    mLevelManager->DetermineFailureType();
    Profile::AddGameFaiure();

    if (TeachesOrgans(mission.LevelName)) {
        if (UIManager::Exists()) UIManager::Instance()->OpenDialog("UIOrganTipsDialog");
    } else {
        Sounds().PlaySound(AudioManager::UIFail, kMusicFade, 0);
        // A continue is offered only when there are kills to keep. One kill out of a goal of 3
        // qualifies; a goal of 1, no kill at all or a running guide leads to the result screen.
        const bool isWorthContinuing = mission.goal != 1 && mLevelManager->CurrentGoalNum() > 0 &&
                                       !FrameworkServices::Get().IsGuideRunning();
        ShowScreen(isWorthContinuing ? "UIUseSummoner" : kResultScreen);
    }
    FlurrySend(FlurrryLevelTitle, "level_fail", mission.LevelName);
}

void GameManger::HandleWin(const LevelData& mission) {
    // The result screen pays as it opens, so the medals below include this mission's.
    ShowScreen(kResultScreen);
    Sounds().PlaySound(AudioManager::UISuccess, kMusicFade, 0);
    Profile::RemoveGameFaiure();
    FlurrySend(FlurrryLevelTitle, "level_success", mission.LevelName);

    const std::string progress = Profile::ProgressKey(mission.RegionName, mission.missionMode);
    // Story and challenge wins add to the progress and may open a region. In other modes the
    // progress moves only under the debug flag; otherwise the win goes to UpdateRandomMission, and
    // no region opens.
    if (mission.missionMode == MissionMode::LevelMode ||
        mission.missionMode == MissionMode::ChallengeMode) {
        Profile::AddRegionLevelName(progress);
        AchievementManager::Instance().AddChievementRegionFinish(mission);
        UnlockNextRegion(mission);
    } else if (Profile::debugRandomLevel) {
        Profile::AddRegionLevelName(progress);
    } else {
        mLevelManager->UpdateRandomMission(Profile::GetCurrentRegionName(), mission);
    }
}

void GameManger::UnloadResources() {
    // If the player leaves before the delayed teardown, it must not fire later: this manager
    // outlives the scene, and the call would destroy the animals and hunter of the next mission.
    CancelCalls(kTeardownCall);
    for (Animal* animal : Animal::ALL()) animal->Object().Destroy();
    Animal::Clear();
    if (kestrova::Player* hunter = Player()) {
        hunter->LevelEnd();
        hunter->DestroyWeapon();
        hunter->Object().Destroy();
        // Lets CreaterPlayer make a new hunter in the next scene, and lets a second teardown pass
        // over this step.
        mPlayer = nullptr;
    }
    // The factories and the pool are released after the objects that use them, and the sweep for
    // unused resources comes last, to collect what these steps let go.
    AnimalFactroy::Instance().Unload();
    WeaponFactroy::Instance().UnloadCurrentUse();
    if (PoolManager::Exists()) PoolManager::Instance()->DestroyGameObject();
    engine::Resources::Get().UnloadUnused();
}

void GameManger::SetNext() {
    MoveOnToNextMission();
    SetNext(kMissionScreen, {});
}

void GameManger::SetNext(std::string stateName, Arguments list) {
    // The screen and its arguments are stored before the scene changes, because the menu scene
    // reads them when it opens.
    DisableFeatureView();
    CurrentStateStr = std::move(stateName);
    parameterList = std::move(list);
    LeaveFor(kMenuScene);
}

void GameManger::ExitGamein() {
    // The state turns to won when the outcome is decided, so this also holds during the delay
    // before the announcement. After a loss or in mid-hunt the mission stays current.
    if (mLevelManager->CurrentLeveState() == LevelState::Won) MoveOnToNextMission();
    Profile::SetDoubleCashState(false);
    SetNext(kMissionScreen, {});
}

void GameManger::Restart() {
    const LevelData* mission = mLevelManager->CurrentLevelData();
    LeaveFor(mission ? mission->ScenceName : kMenuScene);
}

void GameManger::MoveOnToNextMission() {
    const LevelData* played = mLevelManager->CurrentLevelData();
    if (!played) return;
    // After the last mission of a region and mode this stores null, and further calls return
    // early.
    mLevelManager->SetCurrentLevelData(mLevelManager->LevelDataGetCurrentMissionWon(*played));
}

void GameManger::LeaveFor(std::string sceneName) {
    // The clock stops first, so that no frame updates the runner while its animals are being
    // removed.
    currentState = GameState::NONE;
    NextScenceName = std::move(sceneName);
    UnloadResources();
    engine::SceneLoader::Get().Load(kTransitScene);
}

}  // namespace kestrova
