/*
 * Sets a mission's demands beside the gear in use and sends the player to mend what falls short.
 * Opening works out the shortfall first; the tab marks, the requirement button, the stat rows and
 * the tutorial check then read that one result. A click on the requirement leads to the upgrade
 * screen or, where a new weapon is needed, through the shared adviser to an instant swap or to the
 * store. The tutorial has the first say in a visit, and a special offer is scheduled when it has
 * no part in it.
 */
#include "screens/store/loadout.h"

#include <array>

#include "content/assets/asset_manager.h"
#include "content/data/data_manager.h"
#include "engine/ui/anchor.h"
#include "framework/ui/toast_dialog.h"
#include "framework/ui/ui_manager.h"
#include "missions/mission_texts.h"
#include "missions/weapon_adviser.h"
#include "profile/host/host_bridge.h"
#include "profile/player_data_manager.h"
#include "screens/menus/menu_keys.h"
#include "screens/store/upgrade_bench.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;
using Steps = MainGuideManager;

struct Tab {
    std::string_view button;
    GearSlot slot;
    std::string_view mark;
};

// The position in this table is also the index into TabButtonSprite and TabTipsSprite, so the
// layout must list its sprites in the same order. TabTipsSprite needs at least three entries,
// because it is read with at(), which throws past the end.
constexpr std::array<Tab, 3> kTabs{{{"weapon_button_bk", GearSlot::Weapon, "request_Gun"},
                                    {"truck_button_bk", GearSlot::Vehicle, "request_Truck"},
                                    {"NVG_button_bk", GearSlot::Goggles, "request_NVG"}}};

constexpr const char* kOfferCall = "ShowSpecialOffer";
constexpr float kOfferDelay = 0.3f;
constexpr int kMissionsBeforeSecondOffer = 3;
constexpr int kMostOffers = 2;

// The table is tested first because the asset check reads through it; an unknown name gives false.
// Owning the gear is not enough, as its model must be loadable too.
bool CanEquipNow(const std::string& name) {
    const WeaponTableData* table = DataManager::GetWeaponTableData(name);
    return table && Profile::OwnsGear(name) &&
           AssetManager::Instance()->IsCanLoadAsset(table->CurrentData().weaponName);
}

}  // namespace

void UIChosseWeaponObject::Describe(Description<UIChosseWeaponObject>& type) {
    using Self = UIChosseWeaponObject;
    type.Inherit<InspectablePanel>()
        .Field("MissionObjectLabel", &Self::MissionObjectLabel)
        .Field("MissionBounsLabel", &Self::MissionBounsLabel)
        .Field("MissionStarLabel", &Self::MissionStarLabel)
        .Field("MissionStarObject", &Self::MissionStarObject)
        .Field("MissionRequireObject", &Self::MissionRequireObject)
        .Field("MissionRequireButtonLabel", &Self::MissionRequireButtonLabel)
        .Field("MissionRequireDetailInfoSprite", &Self::MissionRequireDetailInfoSprite)
        .Field("TabButtonSprite", &Self::TabButtonSprite)
        .Field("TabTipsSprite", &Self::TabTipsSprite)
        .Field("orginalSize", &Self::orginalSize)
        .Field("selectedSize", &Self::selectedSize)
        .Field("gearNameLabel", &Self::gearNameLabel)
        .Field("statViews", &Self::statViews)
        .Field("GoHuntingButtonParent", &Self::GoHuntingButtonParent)
        .Field("UpgradeButtonParent", &Self::UpgradeButtonParent)
        .Method(kOfferCall, &Self::ShowSpecialOffer);
}

void UIChosseWeaponObject::Enter(UIState* state, const Arguments& objects) {
    // Open selects whatever tab is current, so the weapon tab is set before the base class runs.
    // An Open that comes without Enter keeps the tab last chosen.
    currentSelectTapIndex = 0;
    InspectablePanel::Enter(state, objects);
}

void UIChosseWeaponObject::Open(UIState* previous, const Arguments& objects) {
    InspectablePanel::Open(previous, objects);
    currentLevelData = objects.Get(0, currentLevelData);
    if (currentLevelData) ShowLevelInfo(*currentLevelData);
    // This has to come before TabSelect and CheckGuide, which both read the shortfall; in the
    // other order they would judge the gear by the previous visit's result.
    UpdateWeaponRequire();
    TabSelect(currentSelectTapIndex);

    if (!CheckGuide()) CallLater(kOfferCall, kOfferDelay);
    HostBridge::DisableFeatureView();
}

void UIChosseWeaponObject::Close() {
    InspectablePanel::Close();
    // Without this, leaving within the 0.3 seconds of the delay would let the offer open over
    // another screen.
    CancelCalls(kOfferCall);
}

void UIChosseWeaponObject::ClickControl(std::string_view name) {
    if (name == "choose_weapon_require_button_bk") {
        ClickRequireButton();
    } else if (name == "choose_weapon_play_button_bk") {
        GoNextState(menu::kRequirements, {currentLevelData});
    } else if (name == "choose_weapon_store_button_bk") {
        GoNextState(menu::kCategories);
    } else if (name == "choose_weapon_upgrade_button_bk") {
        GoNextState(menu::kUpgrades, {UIWeaponUpgradeObject::kWithoutMission, IsBoatMission()});
    }
    // The tab names are compared after the chain above. None of them is also an action's name, so
    // a click has one effect at most.
    for (std::size_t index = 0; index < kTabs.size(); ++index) {
        if (name == kTabs[index].button) TabSelect(index);
    }
}

bool UIChosseWeaponObject::IsBoatMission() const {
    return currentLevelData && currentLevelData->motionBoat;
}

void UIChosseWeaponObject::ShowLevelInfo(const LevelData& level) {
    MissionObjectLabel->text =
        StringUtil::GetObjectInfoStr(level, DataManager::GetAnimData(level.target));
    MissionBounsLabel->text = std::to_string(level.bounsValue);
    MissionStarLabel->text = std::to_string(level.medalValue);
    MissionStarObject->SetActive(level.medalValue > 0);
}

void UIChosseWeaponObject::UpdateWeaponRequire() {
    shortfall_ = GearShortfall::Of(currentLevelData);
    MissionRequireObject->SetActive(shortfall_.Exists());
    MissionRequireButtonLabel->text = shortfall_.Caption();
    for (std::size_t index = 0; index < kTabs.size(); ++index) {
        // The shortfall names a single slot and the three tabs have different ones, so at most one
        // tab is marked. With no shortfall the detail sprite keeps its old picture, inside an
        // object that is hidden by then.
        const bool isToBlame = shortfall_.Exists() && kTabs[index].slot == shortfall_.upgradeType;
        TabTipsSprite.at(index)->SetEnabled(isToBlame);
        if (isToBlame) MissionRequireDetailInfoSprite->sprite = kTabs[index].mark;
    }
}

void UIChosseWeaponObject::TabSelect(std::size_t index) {
    currentSelectTapIndex = index;
    for (std::size_t tab = 0; tab < TabButtonSprite.size(); ++tab) {
        engine::ui::Sprite& button = *TabButtonSprite[tab];
        button.sprite = tab == index ? "BT_Tabselected" : "BT_Tabother";
        button.Object().GetOrAddComponent<engine::ui::Stretch>().relativeSize =
            tab == index ? selectedSize : orginalSize;
    }

    // If the slot has no gear in use, the button is still highlighted, but the name, the stats and
    // the model stay as they were.
    if (const WeaponTableData* table = GearInUse(kTabs[index].slot, IsBoatMission())) {
        ShowStats(table->CurrentData());
        CreateWeapon(*table);
    }
}

void UIChosseWeaponObject::ShowStats(const WeaponData& gear) {
    gearNameLabel->text = gear.weaponDisplayName;
    auto view = statViews.begin();
    for (const GearStat& stat : StatsOf(gear)) {
        // A reload stat is passed over without using up a view, so the rows fill from the top with
        // no gaps. Four views and three stats, one of them reload, give two filled rows and two
        // hidden ones; stats beyond the last view are dropped.
        if (stat.form == GearStat::Form::Reload || view == statViews.end()) continue;
        const bool fallsShort = shortfall_.Has(stat.need);
        const std::string value = stat.Text(gear) + std::string(stat.unit);
        (*view++)->Show(stat, MarkedStatText(value, fallsShort), fallsShort);
    }
    for (; view != statViews.end(); ++view) (*view)->Hide();
}

void UIChosseWeaponObject::ClickRequireButton() {
    if (shortfall_.isNeedNewWeapon) {
        DirectChangWeapon();
    } else {
        GoNextState(menu::kUpgrades, {static_cast<int>(shortfall_.upgradeType), currentLevelData});
    }

    // The tutorial step is ended after the branch above because DirectChangWeapon still asks
    // whether RifleGuideBuyTips is running.
    if (Tutorial::IsAt<Steps::UpgradeWeaponTips>()) {
        Tutorial::End<Steps::UpgradeWeaponTips>();
    } else {
        Tutorial::EndIfAt<Steps::RifleGuideBuyTips>();
    }
}

void UIChosseWeaponObject::DirectChangWeapon() {
    // For goggles, the adviser finds nothing wrong with the weapon and keeps what it had found.
    auto& adviser = WeaponIntelligenceCheckManager::Instance();
    // The check leaves its findings in the shared adviser, and the name, class and index read
    // below come from there.
    if (const WeaponTableData* weapon = GearInUse(GearSlot::Weapon)) {
        adviser.CheckNeedChangeWeaponNoUpgrade(currentLevelData, *weapon);
    }

    if (shortfall_.upgradeType == GearSlot::Weapon && CanEquipNow(adviser.ChangeWeaponName())) {
        Profile::SetCurrentUseWeapon(adviser.ChangeWeaponName());
        StopListeningToClicks();
        // Enters this same screen again instead of navigating, with the mission passed along, and
        // so returns to the weapon tab with the new weapon in use.
        Enter(nullptr, {currentLevelData});
        UIManager::Instance()->Toast("The most suitable weapon you own has been equipped.",
                                     kToastSeconds);
    } else {
        // During the rifle tutorial the store opens at index 0 of the advised class, whatever
        // index the adviser found.
        const int index =
            Tutorial::IsAt<Steps::RifleGuideBuyTips>() ? 0 : adviser.ChangeWeaponIndex();
        GoNextState(menu::kStore, {adviser.ChangeWeaponClass(), index});
    }
}

// Besides answering, this starts the tutorial step that fits the visit. Until the second guide is
// done the answer is true on each visit; afterwards it can be true only for the RifleHelpName
// mission while the rifle guide is unfinished.
bool UIChosseWeaponObject::CheckGuide() const {
    const bool isBack = Tutorial::IsAt<Steps::UpgradeWeaponBack>();
    if (!Profile::GetSecondGuideState()) {
        if (!isBack && shortfall_.Exists() && shortfall_.upgradeType == GearSlot::Weapon) {
            Tutorial::Start<Steps::UpgradeWeaponTips>();
        } else {
            Tutorial::Start<Steps::ShowMissionGoodLuck>();
        }
        return true;
    }

    if (Profile::GetRifleGuideState() || !currentLevelData ||
        currentLevelData->LevelName != Profile::RifleHelpName) {
        return false;
    }
    if (isBack) {
        Tutorial::Start<Steps::ShowMissionGoodLuck>();
    } else if (Profile::GetCurrentUseWeapon() != Profile::rifleFirstName) {
        Tutorial::Start<Steps::RifleGuideBuyTips>();
    }
    // True even when no step was started, as when the first rifle is already in use, so that the
    // offer stays away from this mission too.
    return true;
}

void UIChosseWeaponObject::ShowSpecialOffer() {
    const PackageData* pack = DataManager::GetTipsPackageData();
    // At a gameAllTimes of 0 the offer is due once, since the counter then leaves 0. At 3 it is
    // due on any visit, and the limit of two ends it: after one early offer, one more can follow.
    const bool isDue = (Profile::gameAllTimes == 0 && Profile::SpecialOfferTipsCount == 0) ||
                       Profile::gameAllTimes == kMissionsBeforeSecondOffer;
    UIManager& manager = *UIManager::Instance();
    // An offer that finds a dialog or a transition in its way is dropped, not postponed. It is not
    // counted either, so a later visit can still show it.
    if (!pack || !isDue || manager.IsHaveDialog() || manager.IsInTransition() ||
        Profile::SpecialOfferTipsCount >= kMostOffers) {
        return;
    }

    manager.OpenDialog("SpecialOfferDialog", {}, {}, {pack});
    ++Profile::SpecialOfferTipsCount;
    HostBridge::DisableFeatureView();
}

}  // namespace kestrova
