/*
 * Runs the bar at the top of the menus: money, level, energy, the offer's countdown, the title and
 * the buttons. `Enter` is told the name of a screen and decides whether the bar is seen and which
 * parts of it. Each frame then compares the profile with what is displayed and moves the numbers
 * towards it. Clicks arrive from the event hub and are told apart by object name. The `TopBar`
 * functions forward to the one instance, so other screens need not know whether it exists.
 */
#include "screens/menus/top_bar.h"

#include <array>

#include "content/data/data_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/template.h"
#include "engine/ui/root.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets/widget_tools.h"
#include "profile/host/host_bridge.h"
#include "profile/player_data_manager.h"
#include "screens/countdown.h"
#include "screens/menus/achievement_toast.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;

// The number of frames in which a changed sum of money should reach its new value.
constexpr int kFramesToRoll = 20;

struct Title {
    std::string_view screen;
    std::string_view text;
};

// A screen that is missing here keeps the title of the one before. The main menu needs no entry,
// since `Enter` hides the title there.
constexpr auto kTitles = std::to_array<Title>({
    {"UIMainMission", "MISSION"},
    {"UIChosseWeapon", "ARMORY"},
    {"UIEquipitemRequest", "ITEM"},
    {"UIWeaponUpgrade", "UPGRADE"},
    {"UIStore", "STORE"},
    {"UIStoreIndexMenu", "CATEGORY"},
    {"UISpecialStore", "DISCOUNTER"},
    {"UILottery", "LOTTERY"},
    {"UIAchievement", "ACHIEVEMENT"},
    {"UIMoneyMenu", "SHOP"},
    {"UIGoldMenu", "SHOP"},
    {"UISpecialMenu", "SPECIAL OFFER"},
    {"UIUseSummoner", "HUNT CONTINUES"},
    {"GameOver", "MISSION RESULT"},
});

// Names that are not in this list get the bar, so a new screen that should be without it has to be
// added.
constexpr auto kScreensWithoutBar = std::to_array<std::string_view>(
    {"GameInPreviewObject", "GameInObject", "GameLastShowObject", "GamInAttackObject", "UIPause",
     "UIGameInBuy", "UIDailyBouns", "UISetting", "UIShootObject"});

}  // namespace

void UITopMenuObject::Describe(Description<UITopMenuObject>& type) {
    using Bar = UITopMenuObject;
    type.Field("BackButtonObject", &Bar::BackButtonObject)
        .Field("BackButton", &Bar::BackButton)
        .Field("BackButtonIconObject", &Bar::BackButtonIconObject)
        .Field("MenuShowObject", &Bar::MenuShowObject)
        .Field("OptionObject", &Bar::OptionObject)
        .Field("SpecialOfferObject", &Bar::SpecialOfferObject)
        .Field("LeftTimeObject", &Bar::LeftTimeObject)
        .Field("LimitTimeLabel", &Bar::LimitTimeLabel)
        .Field("MenuInfoStateObject", &Bar::MenuInfoStateObject)
        .Field("MenuInfoStateLabel", &Bar::MenuInfoStateLabel)
        .Field("titleSlide", &Bar::titleSlide)
        .Field("UICoinsOneLabel", &Bar::UICoinsOneLabel)
        .Field("UICoinsTwoLabel", &Bar::UICoinsTwoLabel)
        .Field("UILevelLabel", &Bar::UILevelLabel)
        .Field("UILevelProgressSprite", &Bar::UILevelProgressSprite)
        .Field("UIEnerguLabel", &Bar::UIEnerguLabel)
        .Field("UIEnergyTimeLabel", &Bar::UIEnergyTimeLabel)
        .Field("HuntingPasssObject", &Bar::HuntingPasssObject)
        .Field("HuntingCostLabel", &Bar::HuntingCostLabel)
        .Field("HuntingPassLabelAnchor", &Bar::HuntingPassLabelAnchor)
        .Field("relativeOffset1", &Bar::relativeOffset1)
        .Field("relativeOffset2", &Bar::relativeOffset2);
}

void UITopMenuObject::OnWake() {
    SingletonVelmor::OnWake();
    // The counters start at the real sums; otherwise the first frames would roll them up from
    // their initial value.
    cash_.shown = Profile::GetCurrentCoinsOne();
    gold_.shown = Profile::GetCurrentCoinsTwo();
    UICoinsOneLabel->text = std::to_string(cash_.shown);
    UICoinsTwoLabel->text = std::to_string(gold_.shown);
    UILevelLabel->text = fmt::format("Level {}", Profile::GetPlayerLevel());
    UILevelProgressSprite->fill = Profile::GetPlayerLevelProgress();
    UpdateEnergy();
}

void UITopMenuObject::OnStart() {
    if (auto* hub = UIEventHandler::Instance()) {
        hub->RegisterAction(this, &UITopMenuObject::OnDoAction);
    }
}

void UITopMenuObject::OnFrame() {
    UpdateEnergy();
    cash_.Roll(Profile::GetCurrentCoinsOne(), Profile::speed1, *UICoinsOneLabel);
    gold_.Roll(Profile::GetCurrentCoinsTwo(), Profile::speed2, *UICoinsTwoLabel);
    UpdateSpecialOffer();
}

void UITopMenuObject::Counter::Roll(int actual, bool& hasChanged, engine::ui::Label& label) {
    // Taken in 64 bits, because the difference of two ints can exceed the range of an int.
    const std::int64_t gap = std::int64_t{actual} - shown;
    if (gap == 0) return;

    // The flag belongs to the profile and is cleared here, so the step is worked out once per
    // change and then kept. From 100 to 1100 the gap is 1000 and the step 1000 / 20 = 50, if
    // `leastStep` is no larger. A gap of 7 would give 0 and never close, which is why there is a
    // least step.
    if (std::exchange(hasChanged, false)) {
        step = std::max(static_cast<int>(std::abs(gap) / kFramesToRoll), leastStep);
    }
    // The clamp shortens the last step so that the counter lands on the sum: with a gap of -30 and
    // a step of 50 it moves by -30.
    shown += static_cast<int>(std::clamp<std::int64_t>(gap, -step, step));
    label.text = std::to_string(shown);
}

void UITopMenuObject::UpdateEnergy() {
    // Brings the energy up to date before it is read below, so the label, the anchor and the
    // countdown agree.
    Profile::UpdatePlayerEnergy();
    const bool isFull = Profile::isFullEnergy();
    HuntingPassLabelAnchor->relativeOffset = isFull ? relativeOffset2 : relativeOffset1;
    UIEnergyTimeLabel->text =
        isFull ? "" : FormatCountdown(Profile::NextRecodeDataTime() - UtcNow());

    const int energy = Profile::GetPlayerEnergy();
    // Formats the label again only when the energy differs from the last value shown, as this runs
    // every frame.
    if (std::exchange(preValue, energy) != energy) {
        UIEnerguLabel->text = fmt::format("{}/{}", energy, Profile::MAX_PLAYER_ENERGY_COUNT);
    }
}

// Finds the limited pack that ends first and counts down to it. Packs without a time limit are
// passed over. With no limited pack, or with the offer hidden, `finishTime` stays empty and the
// frame update has nothing to do.
void UITopMenuObject::InitSpecialOffer() {
    finishTime.reset();
    if (!SpecialOfferObject->IsActive()) return;

    for (const PackageData* pack : DataManager::GetPackageDataList()) {
        if (pack->limitTime <= 0) continue;
        const auto end = Profile::GetFirstStartGameTime(static_cast<float>(pack->limitTime));
        // For the first pack `value_or` gives its own end, so the minimum needs no special start.
        finishTime = std::min(end, finishTime.value_or(end));
    }
    LeftTimeObject->SetActive(finishTime.has_value());
    if (finishTime) LimitTimeLabel->text = FormatCountdown(*finishTime - UtcNow());
}

void UITopMenuObject::UpdateSpecialOffer() {
    if (!finishTime) return;
    // Once the end has passed, the packs are searched again rather than counting below zero.
    if (*finishTime < UtcNow()) return InitSpecialOffer();
    LimitTimeLabel->text = FormatCountdown(*finishTime - UtcNow());
}

void UITopMenuObject::Enter(std::string_view name) {
    Object().SetActive(std::ranges::count(kScreensWithoutBar, name) == 0);
    if (!Object().IsActive()) return;

    // A screen that plays no animation must not find the bar where the last one sent it.
    auto* player = Object().GetComponent<engine::ClipPlayer>();
    // A `UITopIn` that is already playing is left to finish; any other clip is stopped, since it
    // could move the bar again after the reset.
    if (player && !player->IsPlaying("UITopIn")) {
        player->Stop();
        Object().SetLocalPosition(Vec3(0));
    }

    const bool isMainMenu = name == "UIMainMenu";
    BackButtonObject->SetActive(!isMainMenu);
    MenuInfoStateObject->SetActive(!isMainMenu);
    MenuShowObject->SetActive(!isMainMenu);
    SpecialOfferObject->SetActive(isMainMenu);
    OptionObject->SetActive(isMainMenu);

    // A mission's scene has no main menu to go to.
    if (auto* home = MenuShowObject->GetComponent<engine::ui::Button>()) {
        // Without a manager the button stays enabled; with one it depends on whether the main menu
        // is among its states.
        home->SetEnabled(!UIManager::Instance() || UIManager::Instance()->GetState("UIMainMenu"));
    }

    const auto* title = std::ranges::find(kTitles, name, &Title::screen);
    if (title != kTitles.end()) MenuInfoStateLabel->text = title->text;
    // Other screens leave the back button as it was, apart from the result screen, which takes it
    // away.
    if (name == "UIMoneyMenu" || name == "UIGoldMenu") SetBackEnable(true);
    if (name == "GameOver") SetBackEnable(false);
    // Comes after the offer has been shown or hidden above, because it looks at whether the offer
    // is active.
    InitSpecialOffer();
}

// The title moves together with the button: forward when the button goes, and back again when it
// returns.
void UITopMenuObject::SetBackEnable(bool isEnable) {
    BackButton->SetEnabled(isEnable);
    BackButtonIconObject->SetActive(isEnable);
    if (isEnable) {
        titleSlide->PlayReverse();
    } else {
        titleSlide->PlayForward();
    }
}

void UITopMenuObject::PlayAnim(bool isIn) {
    // A hidden bar is not animated.
    if (Object().IsActive()) WidgetTools::PlayAtRealSpeed(&Object(), isIn ? "UITopIn" : "UITopOut");
}

void UITopMenuObject::PlayHuntingPassAnim(int count) {
    HuntingCostLabel->text = fmt::format("-{}", count);
    WidgetTools::PlayAtRealSpeed(HuntingPasssObject, "Spend");
}

void UITopMenuObject::Toast(const AchievementData& data, float time) {
    // The toast is created at its first use and kept for later ones. If its template cannot be
    // instantiated, the achievement is passed over and the next call tries again.
    if (!ToastAchievementDialogObject) {
        SceneObject& root = engine::ui::Root::First()->Object();
        SceneObject* toast = engine::Instantiate("ToastAchievementDialog", &root);
        if (!toast) return;
        ToastAchievementDialogObject = toast->GetComponent<ToastAchievementDialog>();
    }
    ToastAchievementDialogObject->Init(data, time);
}

void UITopMenuObject::OnDoAction(UIEventType, UIEvent* uiEvent, const std::string&) {
    UIManager* manager = UIManager::Instance();
    // `isEnableEvent` silences every button of the bar at once, which `TopBar::SetEnableEvent`
    // uses.
    if (!uiEvent || !isEnableEvent || !manager) return;

    // The names are those of the scene objects, so renaming one in the template disconnects its
    // button. Names that match nothing are ignored, as the hub may pass on clicks from elsewhere.
    const std::string& name = uiEvent->Object().name;
    if (name == "ui_top_menu_coins_bk") {
        manager->GoNext("UIMoneyMenu");
    } else if (name == "ui_top_menu_gold_bk") {
        manager->GoNext("UIGoldMenu");
    } else if (name == "ui_top_menu_options_button_bk") {
        manager->GoNext("UISetting");
    } else if (name == "ui_top_menu_show_bk") {
        manager->GoNext("UIMainMenu");
    } else if (name == "ui_top_menu_special_offer_bk") {
        manager->GoNext("UISpecialMenu");
        HostBridge::FlurrySend(HostBridge::FlurryIapEvents, HostBridge::FlurrySpecialOfferEnter,
                               std::to_string(Profile::GetPlayerLevel()));
    } else if (name == "ui_top_menu_hunting_pass_bk") {
        manager->OpenDialog("HuntingPassDialog");
    } else if (name == "ui_top_menu_back_button_bk") {
        manager->Back();
    }
}

// Like the functions below it, this does nothing while there is no bar, and the request is not
// kept for a bar that appears later.
void TopBar::SetEnableEvent(bool isEnable) {
    if (auto* bar = UITopMenuObject::Instance()) bar->SetEnableEvent(isEnable);
}

void TopBar::SetBackEnable(bool isEnable) {
    if (auto* bar = UITopMenuObject::Instance()) bar->SetBackEnable(isEnable);
}

void TopBar::PlayAnim(bool isIn) {
    if (auto* bar = UITopMenuObject::Instance()) bar->PlayAnim(isIn);
}

void TopBar::PlayHuntingPassAnim(int count) {
    if (auto* bar = UITopMenuObject::Instance()) bar->PlayHuntingPassAnim(count);
}

}  // namespace kestrova
