// The steps on the menu screens: the welcome, the way to the second hunt, the first rifle and the
// bounty-hunting tip.

#include "content/data/data_manager.h"
#include "missions/game_manager.h"
#include "profile/player_data_manager.h"
#include "screens/menus/main_menu.h"
#include "screens/menus/menu_keys.h"
#include "screens/menus/mission_selection.h"
#include "screens/menus/top_bar.h"
#include "screens/store/equipment_request.h"
#include "screens/store/loadout.h"
#include "screens/store/upgrade_bench.h"
#include "tutorial/steps.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;
using Steps = MainGuideManager;

// SetLevel gets this for both of its waits when the welcome ends.
constexpr float kNoWait = 0.001f;
// Game seconds from the end of UpgradeWeaponTips on the loadout to the start of UpgradeWeapon on
// the upgrades screen.
constexpr float kUpgradeDelay = 0.2f;
constexpr float kBuyDelay = 0.3f;
/// The weapon store, which the tutorial only knows by its objects' names.
constexpr std::string_view kStore = "UIStore";

// Shared by the two tips that lift the loadout's upgrade button, which shift their text by it.
const Vec2 kAside(-0.1f, 0);

// Null when the main menu is not there or has no such button; the steps pass that null on to Lift.
SceneObject* PlayButton() {
    auto* menu = Lesson::Screen<UIMainMenuObject>(menu::kMain);
    return menu ? menu->PlayButtonParentObject.Get() : nullptr;
}

UIChosseWeaponObject* Loadout() {
    return Lesson::Screen<UIChosseWeaponObject>(menu::kLoadout);
}

// Null without the store, which is not logged, and null with an error in the log when the store is
// there but holds no object of that name. An object renamed in the store's layout ends up in the
// second case.
SceneObject* StoreControl(std::string_view name) {
    auto* store = Lesson::Screen<UIObject>(kStore);
    SceneObject* control = store ? store->Object().Find(name, engine::Search::All) : nullptr;
    if (store && !control) Log::Error("the tutorial finds no {} in {}", name, kStore);
    return control;
}

/// The game's title on the main menu, which the welcome must leave in sight.
Ref<SceneObject> MenuTitle() {
    auto* menu = Lesson::Screen<UIMainMenuObject>(menu::kMain);
    return menu ? menu->Object().Find("Logo", engine::Search::All) : nullptr;
}

// Also false when the table has no row for the weapon in use.
bool IsRifleInUse() {
    const WeaponTableData* gear = DataManager::GetWeaponTableData(Profile::GetCurrentUseWeapon());
    return gear && gear->BaseData().weaponType == WeaponData::WeaponType::Rifle;
}

}  // namespace

// ShowGirl here is paired with HideGirl in Finish.
void Steps::WaitStart::Begin() {
    Overlay().ShowContent(
        "Welcome to tutorial! Are you ready for your kestrova? You need constant improve on your "
        "abilities to hunt more scarce animals!");
    Overlay().KeepClearOf({MenuTitle()});
    Lift(PlayButton());
    Overlay().ShowGirl();
}

// Loads the first mission straight from the main menu. The girl is hidden first, because both ways
// out of here need her gone.
void Steps::WaitStart::Finish() {
    Overlay().HideGirl();
    // The first hunt begins at once, without the mission screen, the loadout or the request.
    const LevelData* mission = Missions().GetCurrentMissionByMode(
        Profile::GetCurrentRegionName(), LevelData::MissionMode::LevelMode);
    // Without a mission there is nothing to load, so LetGo hides the overlay and stops the
    // tutorial instead of leaving the player under it.
    if (!mission) {
        Log::Error("the tutorial finds no first mission in {}", Profile::GetCurrentRegionName());
        return Tutor().LetGo();
    }
    HideTip();
    GameManger::Instance()->SetLevel(*mission, kNoWait, kNoWait);
}

// Lifts the same button as the welcome, but Finish only hides the tip and loads no mission, so
// this time the way leads through the menu screens.
void Steps::SecondStart::Begin() {
    Overlay().ShowContent("Welcome back to Tutorial, let us continue your journey of kestrova.");
    Overlay().KeepClearOf({MenuTitle()});
    Lift(PlayButton());
}

void Steps::SecondStart::Finish() {
    HideTip();
}

void Steps::SecondShowMission::Begin() {
    Overlay().ShowContent(
        "It is time to test what you have learnt. You will complete a task on your own!");
    auto* missions = Screen<UIMainMissionObject>(menu::kMissions);
    // The campaign's card, with the player's progress on it, stays in sight.
    if (missions) {
        Overlay().KeepClearOf({missions->Object().Find("main_mission_change_region_mode_one_bk",
                                                       engine::Search::All)});
    }
    Lift(missions ? missions->NextButtonParent.Get() : nullptr);
}

void Steps::UpgradeWeaponTips::Begin() {
    Overlay().ShowContent("If you upgrade your gear ahead of this step, you will hunt much easier.",
                          kAside);
    auto* loadout = Loadout();
    Lift(loadout ? loadout->UpgradeButtonParent.Get() : nullptr);
}

void Steps::UpgradeWeaponTips::Finish() {
    Tutor().StartGuide<UpgradeWeapon>(kUpgradeDelay);
}

void Steps::UpgradeWeapon::Begin() {
    // UpgradeWeaponTips leaves its text up when it ends, so it is cleared here before the new one
    // is shown.
    Overlay().HideContent();
    Overlay().SetBlackAlpha(Lesson::kMaskAlpha);
    Overlay().ShowContent(
        "Upgrade your weapon according to Gears Require as it is the most reasonable upgrading "
        "path.");
    auto* bench = Screen<UIWeaponUpgradeObject>(menu::kUpgrades);
    Lift(bench ? bench->UpgradeButtonParent.Get() : nullptr);
    ListenFor("weapon_upgrade_one_button_bk");
}

void Steps::UpgradeWeapon::Finish() {
    HideTip();
    Tutor().StartGuide<UpgradeWeaponBack>();
}

// Used both after an upgrade and after EquipRifle, since each ends on a screen that the player
// leaves by the top bar's back button. It has no text of its own, just the mask and the lifted
// button, and its Finish starts no further step.
void Steps::UpgradeWeaponBack::Begin() {
    Overlay().SetBlackAlpha(Lesson::kMaskAlpha);
    auto* bar = UITopMenuObject::Instance();
    Lift(bar ? bar->BackButtonObject.Get() : nullptr);
}

void Steps::UpgradeWeaponBack::Finish() {
    Overlay().RemovePanel();
}

// Also follows RifleGuideBuyTips when no rifle has to be bought.
void Steps::ShowMissionGoodLuck::Begin() {
    Overlay().ShowContent("Best of luck on your safari!", Vec2(0), 1);
    auto* loadout = Loadout();
    Lift(loadout ? loadout->GoHuntingButtonParent.Get() : nullptr);
    ListenFor("choose_weapon_play_button_bk");
}

void Steps::ShowMissionGoodLuck::Finish() {
    Overlay().HideContent();
    Tutor().StartGuide<SecondGoHunting>();
}

void Steps::SecondGoHunting::Begin() {
    Overlay().SetBlackAlpha(Lesson::kMaskAlpha);
    auto* request = Screen<UIEquipitemRequestObject>(menu::kRequirements);
    Lift(request ? request->EquipRequestContinueObject.Get() : nullptr);
    ListenFor("equip_request_continue_button_bk");
}

// Ends the second phase: SecondLesson::IsDone reads the flag stored here, so the steps built on it
// count as done from now on. The earlier menu steps do not store it, so leaving before this point
// keeps the phase open.
void Steps::SecondGoHunting::Finish() {
    Overlay().HideContent();
    Profile::SetSecondGuideState(true);
}

// With a rifle already in use there is nothing to teach, so no text, mask or lifted control
// appears. isBuy is still written, because Finish reads it and an old true would lead to BuyRifle.
void Steps::RifleGuideBuyTips::Begin() {
    if (IsRifleInUse()) {
        isBuy = false;
        return;
    }
    // Owning the first rifle while another weapon is in use gives false: the shorter text is shown
    // and the upgrade button is lifted all the same, but Finish skips the purchase.
    isBuy = !Profile::OwnsGear(Profile::rifleFirstName);
    Overlay().ShowContent(isBuy ? "I am so surprised. You are growing fast! This rifle is rewarded "
                                  "for your hard work. You need new gears to try out different "
                                  "ways of safari!"
                                : "I am so surprised. You are growing fast! You need new gears to "
                                  "try out different ways of safari!",
                          kAside);
    Overlay().SetBlackAlpha(Lesson::kMaskAlpha);
    auto* loadout = Loadout();
    Lift(loadout ? loadout->UpgradeButtonParent.Get() : nullptr);
}

void Steps::RifleGuideBuyTips::Finish() {
    Overlay().HideContent();
    if (isBuy) {
        // BuyRifle looks its button up as it begins, so the store has to be open by the time these
        // 0.3 game seconds are over.
        Tutor().StartGuide<BuyRifle>(kBuyDelay);
    } else {
        Tutor().StartGuide<ShowMissionGoodLuck>();
    }
}

void Steps::BuyRifle::Begin() {
    Overlay().ShowContent(
        "Use Rifle to hunt animals at rest. Aim at specific organ and give it a fatal shot through "
        "Thermal Vision Goggles.");
    Lift(StoreControl("BuyWeaponButtonParentObject"));
    ListenFor("weapon_store_buy_two_button_bk");
}

// Unlike EquipRifle, this starts no next step.
void Steps::BuyRifle::Finish() {
    HideTip();
}

void Steps::EquipRifle::Begin() {
    Overlay().ShowContent("That's an awesome weapon. Equip it now and finish your task!");
    Lift(StoreControl("EquipButtonParentObject"));
    ListenFor("weapon_store_equip_button_bk");
}

// Leads out of the store by the same step that leaves the upgrades screen.
void Steps::EquipRifle::Finish() {
    HideTip();
    Tutor().StartGuide<UpgradeWeaponBack>();
}

// Lifts no control. Instead it closes other ways off the screen, by hiding the panel's next button
// and switching off the top bar's events, and turns the mask's collider off so that touches reach
// the slot. Finish has to undo each of these.
void Steps::SelectBountyHuntingTips::Begin() {
    constexpr Vec2 kSlotOne(0, 0.22f);
    constexpr std::string_view kBountySlot = "main_mission_change_region_mode_two_bk";
    Overlay().ShowContent(
        "New mode unlock. You can earn cash in Bounty Hunting. More modes will unlock in level 3. "
        "Just try it!",
        Vec2(0, -0.1f));
    auto* missions = Screen<UIMainMissionObject>(menu::kMissions);
    // The finger goes above the text, on the bounty slot of the page shown, wherever the layout
    // puts it across.
    SceneObject* slot = missions ? missions->Object().Find(kBountySlot) : nullptr;
    // A slot found at x 0.3 puts the arrow at (0.3, 0.22); without a slot it falls back to (0,
    // 0.22).
    Overlay().ShowArrow(slot ? Vec2(Overlay().PlaceOf(*slot).x, kSlotOne.y) : kSlotOne);
    if (slot) Overlay().KeepClearOf({slot});
    if (missions) {
        // Kept so that Finish brings back the button on this very panel. Without a mission screen
        // it is not set, and no button is hidden.
        uiMainMissionObject = &missions->Object();
        missions->NextButtonParent->SetActive(false);
    }
    Overlay().SetBlackCollider(false);
    TopBar::SetEnableEvent(false);
}

// The flag is stored ahead of the check below, so the tip counts as given even if it was never
// shown.
void Steps::SelectBountyHuntingTips::Finish() {
    Profile::SetSelectBoundyTips();
    // Slot 1 also ends a tip that never started, which then has nothing to put back.
    if (!Tutor().GuideState<SelectBountyHuntingTips>()) return;

    HideTip();
    Overlay().SetBlackCollider(true);
    Overlay().SetBlackAlpha(0);
    TopBar::SetEnableEvent(true);
    // Null when Begin found no mission screen and so hid no button.
    if (uiMainMissionObject) {
        uiMainMissionObject->GetComponent<UIMainMissionObject>()->NextButtonParent->SetActive(true);
    }
    uiMainMissionObject = nullptr;
    // This step closes the run itself. While isGuideIng is true, Tutorial::IsRunning tells the
    // screens that a lesson is on.
    Tutor().isGuideIng = false;
    Tutor().currentGuide = nullptr;
}

}  // namespace kestrova
