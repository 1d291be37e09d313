/*
 * Runs the choice offered after a lost mission. Open shows one of two parts, depending on whether
 * the player holds a summoner, and Click passes a button's name on to using one, buying one or
 * giving up. Both paid ways meet in UseSummoner, which reports the use and then calls AdsUse. The
 * video button enters at AdsUse directly, so it adds no summoner achievement or event. The back
 * button is off from Open to Close.
 */
#include "screens/hunt/continue_screen.h"

#include "missions/game_manager.h"
#include "missions/mission_texts.h"
#include "profile/achievement_manager.h"
#include "profile/player_data_manager.h"
#include "screens/menus/top_bar.h"

namespace kestrova {

void UIUseSummonerObject::Describe(Description<UIUseSummonerObject>& type) {
    type.Field("LevelInfo", &UIUseSummonerObject::LevelInfo)
        .Field("UiContainer1", &UIUseSummonerObject::UiContainer1)
        .Field("Container1LabelInfo", &UIUseSummonerObject::Container1LabelInfo)
        .Field("UiContainer2", &UIUseSummonerObject::UiContainer2)
        .Field("showPriceLable", &UIUseSummonerObject::showPriceLable)
        .Field("AdsObject", &UIUseSummonerObject::AdsObject)
        .Method("AdsUse", &UIUseSummonerObject::AdsUse);
}

void UIUseSummonerObject::Open(UIState*, const Arguments&) {
    TopBar::SetBackEnable(false);

    const int summoners = PlayerDataManager::GetSummoner();
    UiContainer1->SetActive(summoners > 0);
    UiContainer2->SetActive(summoners <= 0);
    if (summoners <= 0) UpdateAdsState();

    Container1LabelInfo->text = fmt::format("x {} left.", summoners);
    showPriceLable->text = std::to_string(Wallet::summonerPrice);
    LevelInfo->text = StringUtil::GetPlayingObjectInfoStr(Missions());
    TopBar::PlayAnim(true);
    FadeScreen(true);
}

void UIUseSummonerObject::Close() {
    TopBar::SetBackEnable(true);
}

void UIUseSummonerObject::UpdateAdsState() const {
    // The exchange stores this mission's name and compares the one it replaces. If "A" was stored
    // and the mission is "A", the offer has had its turn and the button goes; a different stored
    // name leaves the button as it is.
    const std::string& name = hunt::Mission().LevelName;
    const bool wasOffered = std::exchange(PlayerDataManager::currentPlayerLevelName, name) == name;
    if (wasOffered && AdsObject) AdsObject->SetActive(false);
}

void UIUseSummonerObject::Click(std::string_view name) {
    if (name == "ButtonTwo_use") return ClickUse();
    if (name == "ButtonTwo_buy_use") return ClickBuyUse();
    if (name == "ButtonOne") return GoNextState(hunt::kResult);
}

void UIUseSummonerObject::ClickUse() {
    if (PlayerDataManager::UseSummoner()) UseSummoner(HostBridge::FlurrySummonerUse);
}

void UIUseSummonerObject::ClickBuyUse() {
    // A result above zero counts as paid. Otherwise nothing restarts and the player is sent to the
    // gold store.
    if (Wallet::UseCoinsTwo(Wallet::summonerPrice) > 0) {
        return UseSummoner(HostBridge::FlurrySummonerGameInBuy);
    }
    GoNextState(hunt::kGoldStore);
    HostBridge::FlurrySend(HostBridge::FlurryBuyJumpEvent, "gold", "summoner");
}

void UIUseSummonerObject::UseSummoner(std::string_view event) {
    AchievementManager::Instance().AddAchievementSummoner();
    hunt::Report(HostBridge::FlurryPropEvent, event);
    AdsUse();
}

void UIUseSummonerObject::AdsUse() {
    // The flag goes up before Restart, so it already holds while the restart runs.
    PlayerDataManager::SetUseAgain(true);
    GameManger::Instance()->Restart();
}

}  // namespace kestrova
