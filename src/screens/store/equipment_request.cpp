/*
 * Compares the player's gear with the mission's demands and shows either a send-off or a warning.
 * `Enter` stores the mission, `Open` has the shortfall worked out, and that one result then picks
 * the title, the visible groups, the failure reported to the level manager and the target of the
 * upgrade button. Clicks go to the upgrade, to the start of the mission or to the shelf. Starting
 * spends the pass and then locks the screen until the scene is left.
 */
#include "screens/store/equipment_request.h"

#include <algorithm>
#include <array>

#include "content/assets/texture_load.h"
#include "content/data/data_manager.h"
#include "engine/ui/root.h"
#include "framework/ui/ui_manager.h"
#include "missions/game_manager.h"
#include "missions/level_require_manager.h"
#include "missions/weapon_adviser.h"
#include "profile/audio_manager.h"
#include "profile/player_data_manager.h"
#include "screens/backdrop.h"
#include "screens/menus/menu_keys.h"
#include "screens/menus/top_bar.h"
#include "screens/store/gear_preview.h"

namespace kestrova {
namespace {

using Need = LevelRequireManager;

struct Title {
    std::string_view text;
    std::uint32_t top;
    std::uint32_t bottom;
};

constexpr Title kSendOffTitle{"ENJOY YOUR HUNTING", 0xFFD653, 0xEA9100};
constexpr Title kWarningTitle{"WARNING", 0xFF4747, 0x980000};

struct WeaponClass {
    std::string_view name;
    std::string_view icon;
};

constexpr std::array<WeaponClass, 4> kClassIcons{{{"Rifle", "UI_WeaponKind_rifle"},
                                                  {"AssaultRifles", "UI_WeaponKind_assis"},
                                                  {"Shotgun", "UI_WeaponKind_shotgun"},
                                                  {"Special", "UI_WeaponKind_super"}}};

/// Where the first demand stands, by how many there are.
constexpr std::array kDemandOffsets{-0.1875f, -0.2425f, -0.2975f, -0.3475f};

constexpr float kSecondsUntilPassIsSpent = 0.3f;
constexpr float kSecondsUntilLeaving = 0.9f;

}  // namespace

void UIEquipitemRequestObject::Describe(Description<UIEquipitemRequestObject>& type) {
    using Self = UIEquipitemRequestObject;
    type.Inherit<AnimatedPanel>()
        .Field("TitleNameLabel", &Self::TitleNameLabel)
        .Field("shelf", &Self::shelf)
        .Field("sendOffObjects", &Self::sendOffObjects)
        .Field("warningObjects", &Self::warningObjects)
        .Field("showSceneTexture", &Self::showSceneTexture)
        .Field("TipsContentLabel", &Self::TipsContentLabel)
        .Field("EquipRequestContinueObject", &Self::EquipRequestContinueObject)
        .Field("GoHuntingButton", &Self::GoHuntingButton)
        .Field("EquipRequestProceedOject", &Self::EquipRequestProceedOject)
        .Field("ProceedButton", &Self::ProceedButton)
        .Field("EquipRequestUpgradeIconSprite", &Self::EquipRequestUpgradeIconSprite)
        .Field("EquipRequestUpgradeButtonLabel", &Self::EquipRequestUpgradeButtonLabel)
        .Field("requireChangeObject", &Self::requireChangeObject)
        .Field("requireChangeLabel", &Self::requireChangeLabel)
        .Field("requireChangeIcon", &Self::requireChangeIcon)
        .Field("requireObjects", &Self::requireObjects)
        .Field("RequirePosParentAnchor", &Self::RequirePosParentAnchor);
}

void UIEquipitemRequestObject::Enter(UIState* state, const Arguments& objects) {
    // Stored before the base call, because that call runs `Open`, which reads it.
    // `AnimatedPanel::Resume` does not come through here, so a resumed screen keeps the mission it
    // was last entered with.
    currentLevelData = objects.Get(0, currentLevelData);
    AnimatedPanel::Enter(state, objects);
}

void UIEquipitemRequestObject::Open(UIState*, const Arguments&) {
    ShowBackdrop(Backdrop::Blurred);
    // The weapon model is hidden here, as this screen shows none.
    UIShowWeaponModel::Instance()->SetWeaponActive(false);
    shelf->UpdateProp();
    // Worked out again at each opening, so gear bought or upgraded in between counts when the
    // screen resumes.
    if (currentLevelData) UpdateWeaponRequire(*currentLevelData);
    HostBridge::showFeatureView(0);
}

void UIEquipitemRequestObject::Click(std::string_view name) {
    // `Play` disables the state once the pass is spent, so a second click on the button cannot
    // spend it twice. The check for a mission also covers the functions below, which use the
    // pointer without testing it.
    if (!currentLevelData || !getCurrentState()->Enable()) return;
    if (name == "equip_request_upgrade_button_bk") {
        ClickUpgrade();
    } else if (name == "equip_request_continue_button_bk" || name == "continue_button_bk") {
        Play();
    } else {
        shelf->Click(name, currentLevelData->LevelName);
    }
}

void UIEquipitemRequestObject::UpdateWeaponRequire(const LevelData& level) {
    // This comes first: the preset failure, the warning and a later click on the upgrade button
    // all read `shortfall_`.
    shortfall_ = GearShortfall::Of(&level);
    PresetFailure();

    const bool isReady = !shortfall_.Exists();
    for (SceneObject* object : sendOffObjects) object->SetActive(isReady);
    for (SceneObject* object : warningObjects) object->SetActive(!isReady);
    // A mission that insists on its demands offers no way past the warning.
    EquipRequestProceedOject->SetActive(!isReady && !level.isMustSpecilaRequire);

    const Title& title = isReady ? kSendOffTitle : kWarningTitle;
    TitleNameLabel->text = title.text;
    TitleNameLabel->gradientTop = Color::FromHex(title.top);
    TitleNameLabel->gradientBottom = Color::FromHex(title.bottom);

    isReady ? ShowSendOff(level) : ShowWarning(level);
    HostBridge::FlurrySend(HostBridge::FlurrryLevelTitle,
                           isReady ? "level_require_ok" : "level_require_no", level.LevelName);
}

void UIEquipitemRequestObject::PresetFailure() const {
    using Failure = LevelManager::FailureType;
    LevelManager& missions = Missions();
    // Resetting first clears what an earlier mission or an earlier visit preset; with sufficient
    // gear the default stays.
    missions.SetDefaultFailure();
    if (!shortfall_.Exists()) return;

    const bool isWeapon = shortfall_.upgradeType == GearSlot::Weapon;
    // A missing weapon is tested before the slots, since it needs the adviser's class and index as
    // well. In that case a slot other than `Weapon` is reported as `VISION_TYPE`.
    if (shortfall_.isNeedNewWeapon) {
        const auto& adviser = WeaponIntelligenceCheckManager::Instance();
        missions.SetLevelFailureType(isWeapon ? Failure::WEAPON_TYPE : Failure::VISION_TYPE,
                                     adviser.ChangeWeaponClass(), adviser.ChangeWeaponIndex());
    } else if (shortfall_.upgradeType == GearSlot::Vehicle) {
        missions.SetLevelFailureType(Failure::CAR_UPGRADE);
    } else {
        missions.SetLevelFailureType(isWeapon ? Failure::WEAPON_UPGRADE : Failure::VISION_UPGRADE);
    }
}

void UIEquipitemRequestObject::ShowSendOff(const LevelData& level) {
    if (const TipsData* tip = DataManager::GetTipsData()) TipsContentLabel->text = tip->Content;
    showSceneTexture->texture =
        TextureLoad::Instance().GetTexture(level.RegionName + "_scence_show");
}

void UIEquipitemRequestObject::ShowWarning(const LevelData& level) {
    EquipRequestUpgradeButtonLabel->text = shortfall_.Caption();
    EquipRequestUpgradeIconSprite->sprite = shortfall_.isNeedNewWeapon
                                                ? "BT_icon_12_changeweapon"
                                                : UpgradeIcon(shortfall_.upgradeType);

    // `ShowDemands` fills only as many lines as there are unmet demands, so lines left from an
    // earlier visit must go first.
    for (GearStatView* line : requireObjects) line->Hide();
    // A weapon of the wrong class has to be replaced anyway, so its single demands are left out
    // then.
    const bool isWrongClass = shortfall_.Has(Need::kWeaponType);
    requireChangeObject->SetActive(isWrongClass);
    isWrongClass ? ShowWrongClass(level) : ShowDemands(level);
}

void UIEquipitemRequestObject::ShowWrongClass(const LevelData& level) {
    // A class outside the table hides the icon, while the sentence below still names it.
    const auto known = std::ranges::find(kClassIcons, level.requireTypeOne, &WeaponClass::name);
    requireChangeIcon->sprite = known != kClassIcons.end() ? known->icon : "";
    requireChangeIcon->Object().SetActive(known != kClassIcons.end());
    requireChangeLabel->text = "In this mission you need to equip " + level.requireTypeOne;
}

void UIEquipitemRequestObject::ShowDemands(const LevelData& level) {
    // Bounds `count` for both the lines and the offsets; demands beyond that are dropped.
    const std::size_t room = std::min(requireObjects.size(), kDemandOffsets.size());
    std::size_t count = 0;
    for (GearStat stat : AllGearStats()) {
        if (!shortfall_.Has(stat.need) || count == room) continue;
        // `stat` is a copy, so the other name stays within this screen.
        if (stat.need == Need::kMagazine) stat.name = "Capacity";
        const std::string value = stat.Text(stat.DemandOf(level).value_or(0));
        // Set again for each demand found, so the last one decides. With three, the anchor goes to
        // -0.1875, then -0.2425, and rests at -0.2975, which makes room for the whole row.
        RequirePosParentAnchor->relativeOffset = {kDemandOffsets[count], 0};
        requireObjects[count++]->Show(stat, stat.unit.empty() ? value : value + "S");
    }
}

void UIEquipitemRequestObject::ClickUpgrade() {
    if (shortfall_.isNeedNewWeapon) {
        const auto& adviser = WeaponIntelligenceCheckManager::Instance();
        // The store gets the class and index of the advised weapon, whereas the bench gets the
        // slot as an integer and the mission.
        GoNextState(menu::kStore, {adviser.ChangeWeaponClass(), adviser.ChangeWeaponIndex()});
    } else {
        GoNextState(menu::kUpgrades, {static_cast<int>(shortfall_.upgradeType), currentLevelData});
    }
}

void UIEquipitemRequestObject::Play() {
    const int cost = currentLevelData->energyCost;
    // The mission is set only once the pass has paid for it; otherwise nothing starts and the
    // dialog opens.
    if (PlayerDataManager::UsePlayerEnergy(cost, true)) {
        GameManger::Instance()->SetLevel(*currentLevelData, kSecondsUntilPassIsSpent,
                                         kSecondsUntilLeaving);
        TopBar::PlayHuntingPassAnim(cost);

        // Until the scene is left, neither a touch nor the back key may lead anywhere.
        if (auto* root = engine::ui::Root::First()) root->eventMask = {};
        getCurrentState()->SetEnable(false);
        // The buttons are switched off a frame later; until then the empty event mask and the
        // disabled state already hold.
        StartRoutine(NextFrame());
        Sounds().PlaySound(AudioManager::EnergyCost);
    } else {
        // The first callback tries the whole start again, so a pass that is still too low opens
        // the dialog once more. The second brings back the feature view that `Open` showed and
        // that the end of this function turns off.
        UIManager::Instance()->OpenDialog(
            "HuntingPassDialog", [this](const Boxed&) { Play(); },
            [](const Boxed&) { HostBridge::showFeatureView(0); });
        HostBridge::FlurrySend(HostBridge::FlurryEnergyEvents, HostBridge::FlurryEnergyEmptyTips,
                               std::to_string(PlayerDataManager::GetPlayerLevel()));
    }
    HostBridge::DisableFeatureView();
}

Routine UIEquipitemRequestObject::NextFrame() {
    co_await engine::NextFrame();
    GoHuntingButton->SetEnabled(false);
    ProceedButton->SetEnabled(false);
}

}  // namespace kestrova
