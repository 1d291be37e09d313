/*
 * Shows one piece of gear with its parts and keeps the selected part, its price and the previewed
 * model in step. Enter decodes the arguments; then InitUpgradeType picks the table and the
 * mission's needs, and InitItem fills the list and chooses a part. InitItem depends on what
 * InitUpgradeType has set, so the two run in that order for opening, changing tabs and an arriving
 * part. Selections go through FinishSelect to ShowWeaponInfo, which redraws the texts, the price
 * and the model. Levels are read from the stored gear state each time they are needed, so a
 * purchase shows as soon as it is saved.
 */
#include "screens/store/upgrade_bench.h"

#include <algorithm>
#include <limits>

#include "content/data/data_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/anchor.h"
#include "engine/ui/root.h"
#include "missions/level_require_manager.h"
#include "profile/host/host_bridge.h"
#include "profile/owned_gear.h"
#include "screens/backdrop.h"
#include "screens/store/gear_preview.h"
#include "screens/store/upgrade_texts.h"

namespace kestrova {
namespace {

constexpr Vec3 kWeaponPosition{1.934f, 1.0478f, 3.2f};
constexpr Vec3 kWeaponAngles{0.22f, 1.1916f, 0};
// Describe registers the method under this name, and the delayed call and its cancellation use it
// too, so all three have to agree.
constexpr const char* kParticleCall = "PlayParticle";
constexpr float kArrivalParticleDelay = 1;

// Types 0 to 2 are gear slots with a tab of their own; from kTable on, the gear is named by a
// table or the type is a special way in.
bool IsSlot(int type) {
    return type < UIWeaponUpgradeObject::kTable;
}

UIShowWeaponModel& Preview() {
    return *UIShowWeaponModel::Instance();
}

/// The stat of the need that is to be met first; null without any.
const GearStat* MostUrgent(int needs) {
    const int first = LevelRequireManager::GotoItem(needs);
    for (const GearStat& stat : AllGearStats()) {
        // Several stats can lead to the same item, and the first in the order of AllGearStats
        // wins. A negative item matches nothing.
        if (first >= 0 && LevelRequireManager::GotoItem(stat.need) == first) return &stat;
    }
    return nullptr;
}

}  // namespace

// Reads the urgent stat from the next row of each part kind and keeps the largest gain. The
// comparison is strict, so of the gains 0, 5 and 5 the second kind wins, not the third.
int BestPartFor(int needs, const WeaponTableData& table, GearState state) {
    const GearStat* stat = MostUrgent(needs);
    if (!stat) return -1;

    // An amount has to grow, whereas against a flaw any unfinished part will do.
    const bool isFlaw = stat->form == GearStat::Form::Flaw;
    // Flaw readings are negated, so -0.3 beats -0.1. Starting from the lowest float lets even a
    // reading of 0 qualify, while the other forms need one above 0.
    float bestGain = isFlaw ? std::numeric_limits<float>::lowest() : 0;
    int best = -1;
    for (int kind = 0; kind < WeaponTableData::kKindCount; ++kind) {
        const WeaponData* next = table.GetUpdateWeaponData(kind, state.Level(kind) + 1);
        // A kind without a further level has no row and drops out, so -1 comes back when no part
        // qualifies.
        if (!next) continue;
        const float gain = isFlaw ? -stat->read(*next) : stat->read(*next);
        if (gain > bestGain) {
            bestGain = gain;
            best = kind;
        }
    }
    return best;
}

void UIWeaponUpgradeObject::Describe(Description<UIWeaponUpgradeObject>& type) {
    using Self = UIWeaponUpgradeObject;
    type.Inherit<AnimatedPanel>()
        .Field("WeaponNameLabel", &Self::WeaponNameLabel)
        .Field("WeaponDescribeLabel", &Self::WeaponDescribeLabel)
        .Field("WeaponAreaLabel", &Self::WeaponAreaLabel)
        .Field("stage", &Self::stage)
        .Field("partList", &Self::partList)
        .Field("levelInfoShow", &Self::levelInfoShow)
        .Field("priceArea", &Self::priceArea)
        .Field("statViews", &Self::statViews)
        .Field("tabButtonsObject", &Self::tabButtonsObject)
        .Field("UIChangeIconSprite", &Self::UIChangeIconSprite)
        .Field("UIChangeLabel", &Self::UIChangeLabel)
        .Field("UpgradeParticleSystem", &Self::UpgradeParticleSystem)
        .Field("UpgradeButtonParent", &Self::UpgradeButtonParent)
        .Method(kParticleCall, &Self::PlayParticle);
}

void UIWeaponUpgradeObject::Enter(UIState* state, const Arguments& objects) {
    // A negative type would pass IsSlot, so it is raised to the first slot.
    upgradeType = std::max(objects.Get<int>(0), 0);
    currentLevelData = objects.Get<const LevelData*>(1);
    arriveUpgradeIndex = objects.Get(2, -1);
    if (currentLevelData) isMotionBoat = currentLevelData->motionBoat;

    // Has to be tested before the named types, because kWithoutMission is not a slot either but is
    // followed by a bool. The arguments 5 and true open the weapon tab with the boat as the
    // vehicle.
    if (upgradeType >= kWithoutMission) {
        isMotionBoat = objects.Get<bool>(1);
        upgradeType = static_cast<int>(GearSlot::Weapon);
    } else if (!IsSlot(upgradeType)) {
        mCurrentShowWeaponName = objects.Get<std::string>(1);
    }
    if (upgradeType == kArrival) CallLater(kParticleCall, kArrivalParticleDelay);

    // Set equal to upgradeType so that the first InitUpgradeType sees no change of tab and keeps
    // arriveUpgradeIndex.
    currentType = upgradeType;
    AnimatedPanel::Enter(state, objects);
}

void UIWeaponUpgradeObject::Open(UIState*, const Arguments&) {
    ShowBackdrop(Backdrop::Store);
    Preview().SetSmooth(UIShowWeaponModel::LookWeaponState::NONE);
    Preview().stage = stage;
    partList->onChosen = [this](int kind) { FinishSelect(kind); };

    // Starts from upgradeType rather than the tab last shown, so the buttons and the gear match
    // again after a resume.
    InitButtonIndex(upgradeType);
    InitUpgradeType(upgradeType);
    InitItem();
    HostBridge::DisableFeatureView();
}

void UIWeaponUpgradeObject::Close() {
    Preview().Release();
    // The delayed call from an arrival may still be pending, and would otherwise play the effect
    // on a closed bench.
    CancelCalls(kParticleCall);
    if (UpgradeParticleSystem) UpgradeParticleSystem->Object().SetActive(false);
}

void UIWeaponUpgradeObject::Click(std::string_view name) {
    // On the way out, a store or a dialog that a purchase opens would be lost.
    if (!getCurrentState()->Enable()) return;

    if (name == "weapon_upgrade_one_button_bk") ClickUpgrade(Payment::Cash);
    if (name == "weapon_upgrade_two_button_bk") ClickUpgrade(Payment::Gold);
    if (name == "weapon_upgrade_speedup_button_bk") SpeedUpClick();
    if (name == "weapon_upgrade_one_type_button_bk") ClickChangeType(0);
    if (name == "weapon_upgrade_two_type_button_bk") ClickChangeType(1);
    for (std::size_t index = 0; index < statViews.size(); ++index) {
        // The names count from 1 and the stats from 0, so "Spritetips1" stands for index 0.
        if (name == fmt::format("Spritetips{}", index + 1)) ClickGoUpgradeItem(index);
    }
}

void UIWeaponUpgradeObject::SendMessage(const Arguments& objects) {
    const auto part = objects.At<ImportUpdateManager::UpdateWeaponInfo>(1);
    if (!part) return;

    // A part for other gear turns the bench over to that gear and drops the mission. A part for
    // the gear on show keeps the tab and the mission.
    if (part->TableName != mCurrentShowWeaponName) {
        currentLevelData = nullptr;
        // Both types change together, since InitUpgradeType clears the arrived part when the type
        // it is given differs from currentType.
        currentType = upgradeType = kArrival;
        mCurrentShowWeaponName = part->TableName;
    }
    arriveUpgradeIndex = part->Index;
    InitUpgradeType(currentType);
    InitItem();
    PlayParticle();
}

void UIWeaponUpgradeObject::InitUpgradeType(int type) {
    // The part that had arrived belongs to the gear that is being left.
    if (type != currentType) arriveUpgradeIndex = -1;
    currentType = type;
    tabButtonsObject->SetActive(IsSlot(type));

    mWeaponTableData = IsSlot(type) ? GearInUse(static_cast<GearSlot>(type), isMotionBoat)
                                    : DataManager::GetWeaponTableData(mCurrentShowWeaponName);
    // InitItem checks for the null table as well and then leaves the price and the level info
    // hidden.
    if (!mWeaponTableData) return Log::Error("No gear to upgrade: \"{}\"", mCurrentShowWeaponName);

    // State looks levels up by this name, so on a slot tab it has to follow the gear in use.
    mCurrentShowWeaponName = mWeaponTableData->BaseData().tableName;
    mask = CheckNeeds();
    Preview().CreateWeapon(*mWeaponTableData, kWeaponPosition, kWeaponAngles, 1, true);
}

// Gear opened by name answers to no mission, and a mask of 0 leaves its stats unmarked.
int UIWeaponUpgradeObject::CheckNeeds() const {
    if (!IsSlot(currentType)) return 0;
    return static_cast<GearSlot>(currentType) == GearSlot::Weapon
               ? LevelRequireManager::Instance().UpdateLevelGunState(currentLevelData)
               : LevelRequireManager::UpdateOtherState(currentLevelData);
}

// Hands the slots other than the shown one to the buttons in rising order: type 0 gives 1 and 2,
// type 1 gives 0 and 2. For a named table no slot is skipped, and the bound on button stops the
// loop after two.
void UIWeaponUpgradeObject::InitButtonIndex(int type) {
    std::size_t button = 0;
    for (int slot = 0; IsSlot(slot) && button < buttonIndex.size(); ++slot) {
        if (slot != type) UpdateUpgradeButton(slot, button++);
    }
}

void UIWeaponUpgradeObject::UpdateUpgradeButton(int type, std::size_t index) {
    buttonIndex[index] = type;
    // The checked access throws if the layout supplies fewer labels or icons than there are
    // buttons.
    UIChangeLabel.at(index)->text = UpgradeCaption(static_cast<GearSlot>(type));
    UIChangeIconSprite.at(index)->sprite = UpgradeIcon(static_cast<GearSlot>(type));
}

// Swaps the button with the tab: from tab 0 with buttons 1 and 2, clicking the second shows tab 2
// and leaves 1 and 0. The clicked type has to be read before the button is overwritten.
void UIWeaponUpgradeObject::ClickChangeType(std::size_t index) {
    const int type = buttonIndex[index];
    UpdateUpgradeButton(currentType, index);
    InitUpgradeType(type);
    InitItem();
}

void UIWeaponUpgradeObject::InitItem() {
    currentindex = -1;
    // Dropping the order keeps OnFrame from drawing the previous selection's countdown into the
    // hidden price area.
    info.reset();
    priceArea->Hide();
    levelInfoShow->Object().SetActive(false);
    if (!mWeaponTableData) return;

    const WeaponData& gear = mWeaponTableData->CurrentData();
    WeaponNameLabel->text = gear.weaponDisplayName;
    WeaponDescribeLabel->text = gear.description;
    // The descriptions hold '#' where a comma is to be shown.
    std::ranges::replace(WeaponDescribeLabel->text, '#', ',');
    WeaponAreaLabel->text = gear.rankRegion;

    partList->Fill(*mWeaponTableData);
    // The choice falls from the arrived part to the most helpful one, then to the first row in the
    // list. A negative value passes it on, and with no part at all only the gear's own stats are
    // drawn.
    int part = arriveUpgradeIndex;
    if (part < 0) part = BestPartFor(mask, *mWeaponTableData, State());
    if (part < 0 && !partList->Rows().empty()) part = partList->Rows().front()->currentIndex;
    if (part < 0) return UpdateShowWeaponInfo(gear, nullptr);
    FinishSelect(part);
    partList->UpdateSelectPosition(part);
}

void UIWeaponUpgradeObject::ClickGoUpgradeItem(std::size_t index) {
    if (!IsSlot(currentType) || !mWeaponTableData) return;
    const std::span<const GearStat> stats = StatsOf(mWeaponTableData->BaseData());
    if (index >= stats.size()) return;
    FinishSelect(stats[index].partKind);
    partList->UpdateSelectPosition(currentindex);
}

// The shared way to select a part, for list taps, stat tips, fresh lists and finished purchases
// alike. ShowWeaponInfo comes first because it sets currentindex.
void UIWeaponUpgradeObject::FinishSelect(int index) {
    if (!mWeaponTableData) return;
    ShowWeaponInfo(index);
    Preview().MoveWeaponPartPosition(index);
    partList->SelectIndex(index);
}

GearState UIWeaponUpgradeObject::State() const {
    return {OwnedGear::GetWeaponState(mCurrentShowWeaponName)};
}

const WeaponData* UIWeaponUpgradeObject::NextRow() const {
    // Also guards the table pointer: InitItem resets the selection to -1 before it leaves for want
    // of a table.
    if (currentindex < 0) return nullptr;
    return mWeaponTableData->GetUpdateWeaponData(currentindex, CurrentLevel() + 1);
}

void UIWeaponUpgradeObject::ShowWeaponInfo(int index) {
    currentindex = index;
    const WeaponData* next = NextRow();
    const auto count = static_cast<int>(mWeaponTableData->GetUpdateWeaponList(index).size());
    levelInfoShow->Object().SetActive(true);
    levelInfoShow->InitLevelInfo(index, CurrentLevel(), count);
    UpdateShowWeaponInfo(mWeaponTableData->CurrentData(), next);
    priceArea->UpdateLabelInfo(next);

    info.reset();
    if (!next) return;
    info = ImportUpdateManager::Instance().isHaveWait(mCurrentShowWeaponName, index);
    // Has to follow the price area's update, because the countdown replaces the price shown there.
    // Returning here also leaves the model without the ordered part.
    if (info) return UpdateImportTime();

    // The model shows what the purchase would bring.
    Preview().UpdatePart(State().WithLevel(index, CurrentLevel() + 1).word, true);
}

void UIWeaponUpgradeObject::UpdateShowWeaponInfo(const WeaponData& currentData,
                                                 const WeaponData* weaponData) const {
    const std::span<const GearStat> stats = StatsOf(currentData);
    for (std::size_t index = 0; index < statViews.size(); ++index) {
        GearStatView& view = *statViews[index];
        if (index >= stats.size()) {
            view.Hide();
            continue;
        }
        // Each stat's need is a bit in the mask, and a set bit means that the mission still asks
        // for more of it.
        const bool fallsShort = (mask & stats[index].need) != 0;
        const std::string value = BenchValueText(stats[index], currentData);
        view.Show(stats[index], MarkedStatText(value, fallsShort), fallsShort);
        // Four stats take a quarter of the strip each; views beyond the stats are hidden above and
        // take no share.
        view.Object().GetOrAddComponent<engine::ui::Stretch>().relativeSize.x =
            1 / static_cast<float>(stats.size());
    }

    for (const WeaponUpgradeItem* row : partList->Rows()) {
        const int kind = row->currentIndex;
        // Dereferenced unchecked, so a part kind in the list must have a stat.
        const GearStat& stat = *StatOfPart(kind);
        row->UpdateValueLabel->text =
            BenchGainText(stat, currentData, weaponData, (mask & stat.need) != 0);
        row->TargetValueLabel->text = BenchTargetText(stat, currentLevelData);
        row->targetObject->SetActive(!row->TargetValueLabel->text.empty());
        // A part at level 2 of 5 fills the bar to 0.4.
        row->levelBar->value =
            static_cast<float>(State().Level(kind)) /
            static_cast<float>(mWeaponTableData->GetUpdateWeaponList(kind).size());
    }
}

void UIWeaponUpgradeObject::PlayParticle() {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::ui::Root* root = engine::ui::Root::First();
    if (!UpgradeParticleSystem || !camera || !root) return;

    // The part's place in the scene is projected to a pixel and from there into the interface's
    // space, where the effect is drawn.
    const Vec2 pixel(camera->WorldToScreen(Preview().GetWeaponBodyPosition(currentindex)));
    UpgradeParticleSystem->Object().SetPosition(root->ScreenToWorld(pixel));
    UpgradeParticleSystem->Object().SetActive(true);
    UpgradeParticleSystem->ResetSystem();
}

}  // namespace kestrova
