/*
 * Builds the list of achievements from pooled cells, scrolls to one that can be claimed, and pays
 * out claims. The panel owns the cells and a single set of effect objects, which it lends to the
 * cell being claimed and takes back afterwards. A claim starts in the cell, which asks the panel
 * to celebrate; only if the panel agrees does the cell grant the reward, redraw itself and ask for
 * the next scroll. Closing takes the effects back before the cells return to the pool.
 */
#include "screens/menus/achievements.h"

#include <array>

#include "content/data/data_manager.h"
#include "framework/ui/widgets/ui_particle_system.h"
#include "framework/ui/widgets/widget_tools.h"
#include "profile/achievement_manager.h"
#include "profile/audio_manager.h"
#include "profile/host/host_bridge.h"
#include "screens/backdrop.h"
#include "screens/menus/reward.h"

namespace kestrova {
namespace {

constexpr int kLines = 2;
constexpr float kScrollAfterOpening = 0.1f;
// Longer than the celebration's 0.6 + 0.3 = 0.9 seconds, so that the cell stays in place until its
// effects are over.
constexpr float kScrollAfterClaim = 1;
constexpr float kStarSeconds = 0.6f;
constexpr float kSparkSeconds = 0.3f;

constexpr float kRewardIconScale = 0.8f;
constexpr float kUnclaimedStarAlpha = 0.5f;

// The row's `rewardType` is a position in this list, so the order matters: 2 gives `ANESTHETIC`.
// The index isn't checked, so each value in the table needs an entry here.
REWARDTYPE RewardTypeOf(const AchievementData& data) {
    using enum REWARDTYPE;
    static constexpr std::array kTypes{MOENY, GOLD, ANESTHETIC, RELIVE, COOLANT, AUTOSHOT};
    return kTypes[static_cast<std::size_t>(data.rewardType)];
}

// The effect is moved below the cell first, because `place` is in the cell's own coordinates.
void ShowAt(SceneObject& effect, SceneObject* cell, const Vec3& place) {
    WidgetTools::AddMyChild(cell, &effect);
    effect.SetLocalPosition(place);
    effect.SetActive(true);
}

}  // namespace

void UIAchievementMenuObject::Describe(Description<UIAchievementMenuObject>& type) {
    using Panel = UIAchievementMenuObject;
    type.Inherit<AnimatedPanel>()
        .Field("uiGrid", &Panel::uiGrid)
        .Field("uiScrollView", &Panel::uiScrollView)
        .Field("uiCenterOnChild", &Panel::uiCenterOnChild)
        .Field("gradeAnimalObject", &Panel::gradeAnimalObject)
        .Field("scanLineObject", &Panel::scanLineObject)
        .Field("partileSystemObject", &Panel::partileSystemObject);
}

void UIAchievementMenuObject::Open(UIState*, const Arguments&) {
    ShowBackdrop(Backdrop::Blurred);
    // No index equals -1, so the first scroll after opening is never skipped, even if the panel
    // was last left at the same column.
    preIndex = -1;
    BuildList();
    UpdateGetList(kScrollAfterOpening);
    HostBridge::DisableFeatureView();
}

void UIAchievementMenuObject::Close() {
    // A scroll still pending holds an index into the list that is about to be cleared.
    CancelCalls();
    // This must come before the recycling, or effects still below a cell would go to the pool with
    // it.
    PutEffectsAway();
    myItemPool.RecyleItem(ItemList);
    ItemList.clear();
}

void UIAchievementMenuObject::BuildList() {
    // The row is taken by reference because the cell keeps its address; a copy would be gone after
    // the loop's step.
    for (AchievementData& row : DataManager::GetAchievementList()) {
        SceneObject* cell = myItemPool.GetItem("AchievementItem");
        // Without a cell the list ends early, and the rows already built remain usable.
        if (!cell) break;

        // The grid sorts by name, so the even rows fill its first line and the odd ones its second.
        const std::size_t index = ItemList.size();
        // Four rows become a_00, b_01, a_02 and b_03, which sort to 0, 2, 1, 3. With two cells to
        // a line, rows 0 and 1 share the first column, and 2 and 3 the second.
        cell->name = fmt::format("AchievementItem{}_{:02}", index % kLines == 0 ? 'a' : 'b', index);
        WidgetTools::AddMyChild(&uiGrid->Object(), cell);
        cell->GetComponent<AchievementItem>()->InitItem(row, *this);
        ItemList.emplace_back(cell);
    }
    uiGrid->perLine = static_cast<int>(ItemList.size()) / kLines;
    uiGrid->Reposition();
    uiScrollView->ResetPosition();
}

void UIAchievementMenuObject::UpdateGetList(float time) {
    // Drops the scroll asked for earlier, so that only the latest request moves the list.
    CancelCalls();
    const int index = AchievementManager::GetAchievementIndex();
    // The index comes from the manager and may be negative or lie beyond the cells that were
    // built. Either way there is nothing to scroll to, and centring is switched off.
    if (index < 0 || index >= std::ssize(ItemList)) return uiCenterOnChild->SetEnabled(false);
    CallLater("ScrollTo", time, [this, index] { ScrollTo(index); });
}

void UIAchievementMenuObject::ScrollTo(int index) {
    uiCenterOnChild->SetEnabled(true);
    if (index == preIndex) return;
    // Rounds down to the top cell of the column: 4 and 5 both give 4.
    preIndex = index - index % kLines;
    WidgetTools::LeftOn(*uiCenterOnChild, *ItemList[preIndex], uiGrid->cellSize.x);
}

// The panel has one set of effects, so a second claim is refused until the running routine has
// ended. The caller must not grant anything when this returns false.
bool UIAchievementMenuObject::PlayGetEffect(SceneObject& parent, const Vec3& position) {
    if (effect_.IsRunning()) return false;
    effect_ = StartRoutine(Celebrate(&parent, position));
    return true;
}

// Both arguments are taken by value, because the routine goes on after its caller has returned and
// needs its own copies across the waits.
Routine UIAchievementMenuObject::Celebrate(Ref<SceneObject> cell, Vec3 star) {
    ShowAt(*scanLineObject, cell, Vec3(0));
    ShowAt(*gradeAnimalObject, cell, star);
    co_await engine::Seconds(kStarSeconds);

    gradeAnimalObject->SetActive(false);
    ShowAt(*partileSystemObject, cell, star);
    // Restarts the sparks, if the object has a particle system of this kind; otherwise it is
    // merely shown.
    if (auto* sparks = partileSystemObject->GetComponent<UIParticleSystem>()) sparks->ResetSystem();
    co_await engine::Seconds(kSparkSeconds);
    PutEffectsAway();
}

// Hides the effects and hangs them below the panel again, so that they no longer depend on a cell.
// It serves both the end of a celebration and closing.
void UIAchievementMenuObject::PutEffectsAway() {
    for (SceneObject* effect : {gradeAnimalObject, scanLineObject, partileSystemObject}) {
        effect->SetActive(false);
        WidgetTools::AddMyChild(&Object(), effect);
    }
}

void AchievementItem::Describe(Description<AchievementItem>& type) {
    type.Field("achievementName", &AchievementItem::achievementName)
        .Field("targetLabel", &AchievementItem::targetLabel)
        .Field("progressLabel", &AchievementItem::progressLabel)
        .Field("progressSprite", &AchievementItem::progressSprite)
        .Field("gradeSprite", &AchievementItem::gradeSprite)
        .Field("rewardObject", &AchievementItem::rewardObject)
        .Field("rewardIconSprite", &AchievementItem::rewardIconSprite)
        .Field("rewardValueLabel", &AchievementItem::rewardValueLabel)
        .Field("rewardGetInfoLabel", &AchievementItem::rewardGetInfoLabel)
        .Field("UIGetButton", &AchievementItem::UIGetButton)
        .Field("achievementFinishLabel1", &AchievementItem::achievementFinishLabel1)
        .Field("achievementFinishLabel2", &AchievementItem::achievementFinishLabel2)
        .Method("ClickClaim", &AchievementItem::ClickClaim);
}

void AchievementItem::InitItem(AchievementData& data, UIAchievementMenuObject& panel) {
    // Only the address is stored, so each update reads the row's present values and not those from
    // when the list was built.
    achievementData = &data;
    panel_ = &panel;
    UpdateItem();
}

// Redraws everything that depends on the row. Cells are reused, so each state must also undo what
// another one showed, which is why the unused labels are emptied.
void AchievementItem::UpdateItem() {
    using enum AchievementManager::AchievementState;
    const AchievementData& data = *achievementData;
    achievementName->text = data.title;
    targetLabel->text = data.Description();
    progressLabel->text = std::to_string(data.count);
    // The bar measures against the third grade, not the next one: a count of 30 with a third value
    // of 120 fills a quarter.
    progressSprite->fill = engine::InverseLerp(0, static_cast<float>(data.gradeThirdValue),
                                               static_cast<float>(data.count));

    const auto state = AchievementManager::GetAchievementState(data);
    rewardObject->SetActive(state != FINISH);
    if (state != FINISH) InitReward();
    UIGetButton->SetActive(state == WAIT_GET);
    rewardGetInfoLabel->text = state == GET ? "Complete the Achievement to claim your bonus." : "";
    achievementFinishLabel1->text = state == FINISH ? "You Have Claimed ALL Your Bouns!" : "";
    achievementFinishLabel2->text = state == FINISH ? "ACHIEVEMENT COMPLETE" : "";
    UpdateRewardIcon(state == WAIT_GET);
}

void AchievementItem::InitReward() {
    rewardIconSprite->sprite = IconOf(RewardTypeOf(*achievementData));
    // The sprite is set first, since the size derives from its native size. Rounding up keeps
    // whole units: 51 * 0.8 = 40.8 becomes 41.
    rewardIconSprite->size = glm::ceil(rewardIconSprite->NativeSize() * kRewardIconScale);
    rewardValueLabel->text = fmt::format("x{}", AchievementManager::GetReward(*achievementData));
}

// `getGrade` is the index of the last claimed star, and -1 means none. With 0 and a claim waiting,
// star 0 is full, star 1 is half transparent and star 2 is empty.
void AchievementItem::UpdateRewardIcon(bool isGet) {
    for (int grade = 0; grade < std::ssize(gradeSprite); ++grade) {
        const bool isClaimed = grade <= achievementData->getGrade;
        const bool isWaiting = isGet && grade == achievementData->getGrade + 1;
        gradeSprite[grade]->sprite =
            isClaimed || isWaiting ? "EF_Achievement_star_07" : "EF_Achievement_empty_star";
        gradeSprite[grade]->alpha = isWaiting ? kUnclaimedStarAlpha : 1;
    }
}

void AchievementItem::ClickClaim() {
    AchievementData& data = *achievementData;
    // The star being claimed is the one after the last claimed. There must be one, which holds
    // while the button shows only for `WAIT_GET`.
    const Vec3 star = gradeSprite[data.getGrade + 1]->Object().Position();
    // The effects are secured before anything is granted, so a refused click changes nothing and
    // can be repeated.
    if (!panel_->PlayGetEffect(Object(), Object().PointToLocal(star))) return;

    Reward{RewardTypeOf(data), AchievementManager::GetAchievementReward(data)}.Grant();
    UpdateItem();
    panel_->UpdateGetList(kScrollAfterClaim);
    Sounds().PlaySound(AudioManager::UIWeaponUpgrade, kStarSeconds + kSparkSeconds);
    HostBridge::FlurrySend(HostBridge::FlurryAchievementEvent, HostBridge::FlurrAchievementClickGet,
                           fmt::format("{}{}", data.achievementName, data.getGrade));
}

}  // namespace kestrova
