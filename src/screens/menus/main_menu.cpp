/*
 * Runs the title screen: its badges, its buttons and the two offers that it makes unasked. Opening
 * refreshes the badges, restarts the clock for the offers and decides whether a tutorial step is
 * due. OnFrame then waits until no tutorial, dialog or transition is in the way before it leads to
 * the login bonus or the lottery. The flags that remember those offers are static, so they outlast
 * the panel.
 */
#include "screens/menus/main_menu.h"

#include "content/assets/asset_manager.h"
#include "content/data/data_manager.h"
#include "engine/core/time.h"
#include "framework/ui/toast_dialog.h"
#include "profile/achievement_manager.h"
#include "profile/host/host_bridge.h"
#include "profile/player_data_manager.h"
#include "screens/backdrop.h"
#include "screens/menus/menu_keys.h"
#include "screens/menus/menu_manager.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;
using Host = HostBridge;

constexpr double kPopUpDelay = 2;
constexpr double kOutlineDelay = 0.5;
/// The store's list for the first week of sales; those of the other weeks follow it.
constexpr int kFirstSaleList = 10;
constexpr int kLaunchesBeforeMoreGames = 2;

// Also false for a name that has no entry in the weapon table.
bool IsDownloaded(const std::string& tableName) {
    const WeaponTableData* gear = DataManager::GetWeaponTableData(tableName);
    return gear && AssetManager::Instance()->IsCanLoadAsset(gear->CurrentData().weaponName);
}

}  // namespace

// The day counts from 0, and a negative one means there is nothing to claim. The result tells the
// caller that a switch was asked for, so it should not ask for another in the same frame.
bool ShowSevenDayBouns(UIObject& from) {
    const int day = Profile::GetSevenDayReward();
    if (day < 0) return false;
    from.GoNextState(menu::kLoginBonus, {day});
    Host::FlurrySend(Host::FlurryDailyBounsEvent, Host::FlurryDailyBounsShow, std::to_string(day));
    return true;
}

void UIMainMenuObject::Describe(Description<UIMainMenuObject>& type) {
    type.Inherit<AnimatedPanel>();
    type.Field("UIAchievementTipsObject", &UIMainMenuObject::UIAchievementTipsObject)
        .Field("UIDailyBounsTipsObject", &UIMainMenuObject::UIDailyBounsTipsObject)
        .Field("UILotteryTipsObject", &UIMainMenuObject::UILotteryTipsObject)
        .Field("UIMoreGameTips", &UIMainMenuObject::UIMoreGameTips)
        .Field("OutLineEffectObject", &UIMainMenuObject::OutLineEffectObject)
        .Field("PlayButtonParentObject", &UIMainMenuObject::PlayButtonParentObject);
    // PlayAnim schedules and cancels this call by the same string, so the two must be changed
    // together.
    type.Method("PlayOutLineEffect", &UIMainMenuObject::PlayOutLineEffect);
}

// Coming from the loading screen, this calls ScreenPanel's Enter directly and so passes over the
// animated one. This is also the one path that checks the downloads and asks for the full-screen
// display.
void UIMainMenuObject::Enter(UIState* state, const Arguments& objects) {
    if (!menu::Is(state, menu::kLoading)) return AnimatedPanel::Enter(state, objects);
    ScreenPanel::Enter(state, objects);
    CheckNecessaryData();
    Host::ShowFullScreen();
}

void UIMainMenuObject::Open(UIState*, const Arguments&) {
    UIMainMenuManager::HideGearPreview();
    ShowBackdrop(Backdrop::Sweeping);
    InitMainMenu();
    SetAmbientColor(true);
}

void UIMainMenuObject::InitMainMenu() {
    Profile::GetFreeDataTimes();
    UIAchievementTipsObject->SetActive(AchievementManager::GetAchievementState() > 0);
    // The same test as in ShowSevenDayBouns, so the badge is lit exactly when that function would
    // lead to the bonus.
    UIDailyBounsTipsObject->SetActive(Profile::GetSevenDayReward() >= 0);
    UILotteryTipsObject->SetActive(Profile::GetCurrentFreeTimes() > 0);
    // Needs the second launch or later, a tip that is still set, and a known server time. A click
    // on the button clears the tip.
    UIMoreGameTips->SetActive(Profile::GetGameTimes() >= kLaunchesBeforeMoreGames &&
                              Profile::GetMoreGameTips() && Host::GetServerTime() > 0);

    // Starts the wait again on each opening, so an offer never comes up the moment the player
    // returns from another screen.
    time = engine::Time::Get().Now();
    // Either unfinished tutorial holds back the offers in OnFrame. The base one is tested first,
    // so the second starts only after it is done.
    isHelp = !Profile::GetBaseGuideState() || !Profile::GetSecondGuideState();
    if (!Profile::GetBaseGuideState()) {
        Tutorial::Start<MainGuideManager::WaitStart>();
    } else if (isHelp) {
        Tutorial::Start<MainGuideManager::SecondStart>();
    }
    Host::DisableFeatureView();
}

// Both the weapon and the sight in use must be loadable before the weapon is loaded ahead; if
// either is missing, the download dialog opens instead.
void UIMainMenuObject::CheckNecessaryData() {
    if (IsDownloaded(Profile::GetCurrentUseWeapon()) &&
        IsDownloaded(Profile::GetCurrentUseVision())) {
        UIMainMenuManager::PreLoadWeapon();
    } else {
        UIManager::Instance()->OpenDialog("UINecessaryDataDownload");
    }
}

void UIMainMenuObject::PlayAnim(Move move) {
    AnimatedPanel::PlayAnim(move);
    // The pulse is switched off and its pending call cancelled on every move. Without that, a call
    // left over from a quick visit could light it while the panel is leaving.
    OutLineEffectObject->SetActive(false);
    CancelCalls("PlayOutLineEffect");
    if (move == Move::Enter || move == Move::Resume) CallLater("PlayOutLineEffect", kOutlineDelay);
}

void UIMainMenuObject::OnFrame() {
    // An offer made during a transition would be spent on a switch that is refused.
    const UIManager& screens = *UIManager::Instance();
    if (isHelp || screens.IsHaveDialog() || screens.IsInTransition()) return;
    if (engine::Time::Get().Now() - time <= kPopUpDelay) return;

    // The exchange spends the bonus offer on the first frame that gets here, even if there is
    // nothing to claim, and the lottery then has its chance in the same frame. If the bonus does
    // open, the lottery has to wait for a later visit.
    if (!std::exchange(isShowBouns, true) && ShowSevenDayBouns(*this)) return;
    ShowLottery();
}

void UIMainMenuObject::ShowLottery() {
    // The flag is set only when a spin is really offered, so a free spin that becomes available
    // later in the run can still bring the screen up.
    if (isFreeTimesShow || Profile::GetCurrentFreeTimes() <= 0) return;
    isFreeTimesShow = true;
    GoNextState(menu::kLottery);
    Host::FlurrySend(Host::FlurryLotteryEvent, Host::FlurryLotteryShow, "Show");
}

void UIMainMenuObject::Click(std::string_view name) {
    if (isGuideEnabel || UIManager::Instance()->IsInTransition()) return;

    if (name == "main_menu_play_button_bk") {
        ClickPlay();
    } else if (name == "main_menu_store_button_bk") {
        GoNextState(menu::kCategories);
    } else if (name == "main_menu_lottery_button_bk") {
        GoNextState(menu::kLottery);
        Host::FlurrySend(Host::FlurryLotteryEvent, Host::FlurryLotteryClickEnter, "Click");
    } else if (name == "main_menu_achievement_button_bk") {
        GoNextState(menu::kAchievements);
        Host::FlurrySend(Host::FlurryAchievementEvent, Host::FlurryAchievementEnter, "Enter");
    } else if (name == "main_menu_daily_bouns_button_bk") {
        ClickBouns();
    } else if (name == "main_menu_weapon_sales_button_bk") {
        ClickSale();
    } else if (name == "main_menu_more_game_button_bk") {
        // Cleared in the profile as well as on the screen, since InitMainMenu lights the badge
        // from the profile.
        Profile::SetMoreGameTips();
        UIMoreGameTips->SetActive(false);
        Host::DirectToMoreGame();
        Host::FlurrySend(Host::FlurryMoreGameClick);
    }
}

// During the base tutorial a click only ends the waiting step and goes no further here. During the
// second it ends that step and then opens the missions as usual.
void UIMainMenuObject::ClickPlay() {
    // The end of the welcome starts the first mission by itself.
    if (!Profile::GetBaseGuideState()) {
        Log::Info("base guide start");
        return Tutorial::End<MainGuideManager::WaitStart>();
    }
    if (!Profile::GetSecondGuideState()) Tutorial::End<MainGuideManager::SecondStart>();
    GoNextState(menu::kMissions);
}

void UIMainMenuObject::ClickBouns() {
    const int day = Profile::GetSevenDayReward();
    // Compared with kBonusOffline and not with 0, so a negative day above that mark still opens
    // the login bonus, which then only shows the streak.
    const bool isOnline = day > Profile::kBonusOffline;
    if (isOnline) {
        GoNextState(menu::kLoginBonus, {day});
    } else {
        UIManager::Instance()->Toast(
            "You're currently offline.Please check your connection to claim your bonus.",
            kToastSeconds);
    }
    Host::FlurrySend(Host::FlurryDailyBounsEvent, Host::FlurryDailyBounsClickEnter,
                     isOnline ? "TRUE" : "FALSE");
}

void UIMainMenuObject::ClickSale() {
    const int week = Profile::GetWeeksFromFirstStartGame();
    Profile::SaveCurrentSpecialOfferState(week);
    // The lists follow each other by week: week 0 opens list 10 and week 3 opens list 13.
    GoNextState(menu::kSale, {kFirstSaleList + week});
    Host::FlurrySend(Host::FlurrryWeaponStoreTitle, Host::FlurryWeaponStoreEnter, "special_button");
}

}  // namespace kestrova
