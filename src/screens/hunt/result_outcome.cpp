/*
 * Records a finished mission's effects on the profile and chooses the dialog that follows.
 * `InitState` runs once the reward rows exist, because their number sets the delay, and hands a
 * win to `RecordWin`. `StartDialog` stores the dialog's name and disables the current state until
 * `OpenPendingDialog` opens it, by timer or by an early press of the continue button.
 */
#include "framework/ui/ui_manager.h"
#include "missions/game_manager.h"
#include "profile/player_data_manager.h"
#include "screens/hunt/result_screen.h"
#include "screens/menus/question_dialogs.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;

constexpr const char* kLevelUpDialog = "LevelUpDialog";

// A dialog waits for the rewards to be counted.
constexpr float kSecondsPerRow = 0.51f;
constexpr float kSecondsAfterRows = 1;
constexpr float kAdviceDelay = 1;

constexpr int kLossesBeforeAdvice = 2;
constexpr int kResultsPerAdvertisement = 2;
constexpr int kFirstRatingOffer = 0;

bool IsRatingOfferDue() {
    return Profile::GetShowFiveStarState(kFirstRatingOffer);
}

bool HasWonStoryMission() {
    const std::string key =
        Profile::ProgressKey(Profile::GetCurrentRegionName(), LevelData::MissionMode::LevelMode);
    return Profile::GetRegionLevelProgress(key) > 0;
}

}  // namespace

// Called only for a won mission; winning a lesson's own level marks that lesson as done.
void GameOverObject::GuiedJudge(const LevelData& levelData) {
    if (levelData.LevelName == Profile::RifleHelpName && !Profile::GetRifleGuideState()) {
        Profile::SetRifleGuideState(true);
    }
    if (levelData.LevelName == Profile::ThremalHelpName && !Profile::GetThermalGuideState()) {
        Profile::SetThermalGuideState(true);
    }
}

void GameOverObject::InitState() {
    // The count rises on every result, even while a rating offer holds the advertisement back. It
    // is reset only when one is shown, so a delayed advertisement comes at the first result with
    // no offer due.
    if (++Profile::gameTime >= kResultsPerAdvertisement && !IsRatingOfferDue()) {
        HostBridge::ShowGameInFullScreen();
        Profile::gameTime = 0;
    }

    // Five rows give 5 × 0.51 + 1 = 3.55 s.
    const float waitTime = static_cast<float>(ItemList.size()) * kSecondsPerRow + kSecondsAfterRows;
    if (IsWon()) return RecordWin(hunt::Mission(), waitTime);

    const LevelManager::FailureType reason = Missions().CurrentFailureType();
    if (Profile::GetGameFaiure() >= kLossesBeforeAdvice &&
        reason != LevelManager::FailureType::NONE && !Tutorial::IsRunning()) {
        StartDialog("YesOrNoDialog", waitTime + kAdviceDelay,
                    {YesOrNoDialog::kFailureAdvice, reason});
    }
}

void GameOverObject::RecordWin(const LevelData& mission, float waitTime) {
    if (mission.medalValue > 0) Profile::AddHaveStarCount(mission.RegionName, mission.medalValue);

    // The experience is added whatever follows. The rating offer is in the `else` branch, so a new
    // level takes its place and only one dialog is started.
    if (Profile::AddPlayerValue(mission.playerValue)) {
        StartDialog(kLevelUpDialog, waitTime);
        hunt::Report(HostBridge::FlurryPlayerLevelEvent, std::to_string(Profile::GetPlayerLevel()));
    } else if (HasWonStoryMission() && IsRatingOfferDue()) {
        HostBridge::DisableFeatureView();
        StartDialog("RateUsDialog", waitTime);
        Profile::SetShowFiveStarState(kFirstRatingOffer);
    }
}

/// No other screen can be entered until the dialog has opened.
void GameOverObject::StartDialog(std::string name, float time, Arguments objects) {
    pendingDialog_ = std::move(name);
    pendingArguments_ = std::move(objects);
    getCurrentState()->SetEnable(false);
    CallLater("OpenPendingDialog", time, [this] { OpenPendingDialog(); });
}

void GameOverObject::OpenPendingDialog() {
    // The name is empty if the continue button has already opened the dialog or a retry has
    // cleared it; the timer's call then does nothing.
    if (pendingDialog_.empty()) return;
    getCurrentState()->SetEnable(true);
    UIManager::Instance()->OpenDialog(std::exchange(pendingDialog_, {}), {}, {}, pendingArguments_);
}

void GameOverObject::ClickContinueButton() {
    // That dialog pays the new level's reward, which leaving early would lose.
    if (pendingDialog_ == kLevelUpDialog) return OpenPendingDialog();

    if (IsWon() && !Profile::GetBaseGuideState())
        Tutorial::End<MainGuideManager::BaseGuideSuccess>();
    GameManger::Instance()->SetNext();
}

}  // namespace kestrova
