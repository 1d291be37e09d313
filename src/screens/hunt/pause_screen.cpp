/*
 * Stops the hunt's time on opening and handles the three ways out. Resuming goes back a state and
 * leaves it to the hunting screen to restart time. Retry and exit do not pass through that screen,
 * so they restore the time scale themselves before handing over to the game manager.
 */
#include "screens/hunt/pause_screen.h"

#include "engine/input/input.h"
#include "framework/ui/ui_manager.h"
#include "missions/game_manager.h"
#include "missions/mission_texts.h"
#include "profile/player_data_manager.h"

namespace kestrova {

void UIPauseObject::Describe(Description<UIPauseObject>& type) {
    type.Field("ShowMissionInfoLabel", &UIPauseObject::ShowMissionInfoLabel)
        .Field("ShowMissionHaveDoneLabel", &UIPauseObject::ShowMissionHaveDoneLabel)
        .Field("UIEnergyCostObject", &UIPauseObject::UIEnergyCostObject)
        .Field("EnergyLabel", &UIPauseObject::EnergyLabel);
}

void UIPauseObject::Open(UIState* previous, const Arguments&) {
    ShowInfo();
    hunt::FreezeHunt();
    HostBridge::showFeatureView();
    if (!hunt::IsHud(previous)) FadeScreen(true);
}

void UIPauseObject::ShowInfo() const {
    ShowMissionInfoLabel->text = StringUtil::GetPlayingObjectInfoStr(Missions());
    const std::string kills = StringUtil::GetHaveDoneObjectInfo(Missions());
    ShowMissionHaveDoneLabel->text = kills.empty() ? "Nothing yet" : kills;
    // A cost of 5 reads "-5"; a mission that costs nothing hides the cost object.
    UIEnergyCostObject->SetActive(hunt::Mission().energyCost > 0);
    EnergyLabel->text = fmt::format("-{}", hunt::Mission().energyCost);
}

void UIPauseObject::OnFrame() {
    if (engine::Input::Get().WentDown(engine::Key::Back)) ClickContineButton();
}

// The names are those of the button objects, so renaming a button in the scene cuts it off from
// its action. Unknown names are ignored.
void UIPauseObject::Click(std::string_view name) {
    if (name == "ResumeButton_bk") return ClickContineButton();
    if (name == "RetryButton_bk") return ClicRetry();
    if (name == "ExitButton_bk") return GameInPauseExit();
}

void UIPauseObject::ClickContineButton() {
    // With a dialog open this only closes that. The hunting screen lets time run as it comes back.
    if (!UIManager::Instance()->IsHaveDialog()) HostBridge::DisableFeatureView();
    BackState();
}

void UIPauseObject::ClicRetry() {
    HostBridge::DisableFeatureView();
    if (!PlayerDataManager::UsePlayerEnergy(hunt::Mission().energyCost, false)) {
        // The refill itself does not pay for the retry: the method runs again from the top,
        // charges the cost then, and makes the offer once more if the pass still falls short.
        return hunt::OfferPassRefill(*this, [this] { ClicRetry(); });
    }
    ++PlayerDataManager::gameAllTimes;
    RetryGame();
}

void UIPauseObject::RetryGame() {
    hunt::ThawHunt();
    hunt::Report(HostBridge::FlurrryLevelTitle, "level_pause_retry");
    PlayerDataManager::SetDoubleCashState(false);
    GameManger::Instance()->Restart();
}

void UIPauseObject::GameInPauseExit() {
    ++PlayerDataManager::gameAllTimes;
    hunt::ThawHunt();
    // Sent before leaving, because the event takes its value from the current mission.
    hunt::Report(HostBridge::FlurrryLevelTitle, "level_pause_exit");
    GameManger::Instance()->ExitGamein();
}

}  // namespace kestrova
