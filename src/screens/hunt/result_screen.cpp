/*
 * Shows whether the mission was won, lists its rewards and counts them into two running sums.
 * `Open` does the paying and builds the rows once, then starts `InitRewardItem`, which lights and
 * counts the rows one by one while `OnFrame` moves the shown numbers towards their targets.
 * `FinishRewards` ends the count, either from that routine or from `Close` if the panel goes
 * first. The buttons then lead to the next step or to a paid retry.
 */
#include "screens/hunt/result_screen.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/scene/template.h"
#include "engine/ui/root.h"
#include "framework/ui/widgets/widget_tools.h"
#include "missions/game_manager.h"
#include "missions/mission_texts.h"
#include "profile/audio_manager.h"
#include "profile/player_data_manager.h"
#include "screens/backdrop.h"
#include "screens/menus/top_bar.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {
namespace {

using Kind = GameOverItem::Kind;
using WidgetTools::PlayAtRealSpeed;

// Used both to place the rows and to scroll the list, so each scroll moves it by exactly one row.
constexpr float kRowPitch = 60;
constexpr int kLargestStep = 3000;

// The count's timing, in seconds.
constexpr float kFirstRowDelay = 0.4f;
constexpr float kFlashTime = 0.2f;
constexpr float kScrollTime = 0.3f;
// Slightly longer than the scroll, as `kScrollBackWait` is than its own, so that one movement ends
// before the next begins.
constexpr float kScrollWait = 0.32f;
constexpr float kScrollBackTime = 1;
constexpr float kScrollBackWait = 1.05f;
constexpr float kLessonDelay = 0.3f;

/// For the top bar to show the hunting pass being spent.
constexpr float kRetryDelay = 0.8f;

}  // namespace

void GameOverObject::Counter::Add(int amount) {
    target += amount;
    // An amount of 500 gives steps of 250 and takes two frames; 10000 is held to steps of 3000 and
    // takes four. The lower limit of 1 matters for an amount of 1, whose half is 0 and would never
    // reach the target.
    step = std::clamp(amount / 2, 1, kLargestStep);
}

void GameOverObject::Counter::Advance(engine::ui::Label& label) {
    // The label is not touched while there is nothing to add, so it keeps the template's text
    // until the first amount comes.
    if (shown >= target) return;
    shown = std::min(shown + step, target);
    label.text = std::to_string(shown);
}

void GameOverObject::Describe(Description<GameOverObject>& type) {
    using Result = GameOverObject;
    type.Inherit<AnimatedPanel>()
        .Field("WonObject", &Result::WonObject)
        .Field("LostObject", &Result::LostObject)
        .Field("UIUnlockStartObject", &Result::UIUnlockStartObject)
        .Field("UIUnlockStarLabel", &Result::UIUnlockStarLabel)
        .Field("LossReasonLabel", &Result::LossReasonLabel)
        .Field("uiscroView", &Result::uiscroView)
        .Field("ScrolViewObject", &Result::ScrolViewObject)
        .Field("UIItemRoot", &Result::UIItemRoot)
        .Field("FlashLinePostion", &Result::FlashLinePostion)
        .Field("FlashLineAlpha", &Result::FlashLineAlpha)
        .Field("UIMissionScoreLabel", &Result::UIMissionScoreLabel)
        .Field("UIDoubleScoreLabel", &Result::UIDoubleScoreLabel)
        .Field("UITotalScoreLabel", &Result::UITotalScoreLabel)
        .Field("NextButtonParent", &Result::NextButtonParent)
        .Field("RetryButtonParent", &Result::RetryButtonParent)
        .Field("UIRetryButton", &Result::UIRetryButton)
        .Field("RetryCostLabel", &Result::RetryCostLabel);
}

bool GameOverObject::IsWon() {
    return Missions().CurrentLeveState() == LevelState::Won;
}

void GameOverObject::Open(UIState*, const Arguments&) {
    ShowBackdrop(Backdrop::Blurred);
    // The exchange marks the screen as paid and gives the old value, so only the first opening
    // goes on. The backdrop is set before it because a return to the screen needs it too.
    if (std::exchange(hasPaid_, true)) return;

    if (IsWon()) GuiedJudge(hunt::Mission());
    ShowVerdict();
    // The first lesson's last step comes once the rewards are counted, and only the way on that it
    // lifts may be taken; Next on a lost hunt would skip the lesson with nothing paid.
    if (!PlayerDataManager::GetBaseGuideState()) Tutorial::Hold();

    // This is the one place where a mission's cash is paid.
    Missions().GetReward();
    // The rows must exist before the next two calls: the routine walks through them, and
    // `InitState` takes its delay from their number.
    CreateRows();
    StartRoutine(InitRewardItem());
    InitState();
}

void GameOverObject::PlayAnim(Move move) {
    switch (move) {
        case Move::Enter:
            // It comes in over the hunt, without black, and its buttons wait for the count.
            PlayAtRealSpeed(CenterContainer, "UICenterIn2");
            return TopBar::PlayAnim(true);
        case Move::Suspend:
            PlayAtRealSpeed(BottomContainer, "UIBottomOut");
            PlayAtRealSpeed(CenterContainer, "UICenterOut2");
            return TopBar::PlayAnim(false);
        default: return AnimatedPanel::PlayAnim(move);
    }
}

void GameOverObject::Close() {
    // Hiding the panel ends the count's routine, so what that would still do is done here.
    if (isCounting_) FinishRewards();
}

void GameOverObject::OnFrame() {
    missionSum_.Advance(*UIMissionScoreLabel);
    total_.Advance(*UITotalScoreLabel);
}

void GameOverObject::ShowVerdict() const {
    WonObject->SetActive(IsWon());
    LostObject->SetActive(!IsWon());
    if (LossReasonLabel) LossReasonLabel->text = StringUtil::GetLossInfoStr(Missions());
    // Hidden until `FinishRewards`, which shows it for a win that has medals.
    UIUnlockStartObject->SetActive(false);
    RetryButtonParent->SetActive(!IsWon());
    RetryCostLabel->text = fmt::format("-{}", hunt::Mission().energyCost);
    RetryCostLabel->Object().Parent()->SetActive(hunt::Mission().energyCost > 0);
}

void GameOverObject::CreateRows() {
    const bool isDoubled = PlayerDataManager::GetDoubelCashState();
    // The factor applies to the total only; the mission sum counts the plain rewards.
    cashFactor_ = isDoubled ? 2 : 1;
    UIDoubleScoreLabel->text = isDoubled ? "x1" : "x0";

    LevelManager& runner = Missions();
    // The mission's own row is added even when its reward is 0, while a bonus gets a row only
    // above 0.
    AddRow(IsWon() ? Kind::Won : Kind::Lost, runner.GetLevelReward());
    for (const auto& [kind, bonus] : {std::pair(Kind::Brain, runner.GetBrainReward()),
                                      std::pair(Kind::Heart, runner.GetHeartReward()),
                                      std::pair(Kind::Lung, runner.GetLungReward()),
                                      std::pair(Kind::Quality, runner.GetQualityReward())}) {
        if (bonus > 0) AddRow(kind, bonus);
    }
}

void GameOverObject::AddRow(Kind kind, int reward) {
    SceneObject* object = engine::Instantiate("UI/GameOverItem", UIItemRoot);
    GameOverItem* row = object ? object->GetComponent<GameOverItem>() : nullptr;
    if (!row) return;
    object->SetLayerWithChildren(UIItemRoot->Layer());
    // The row is not in the list yet, so the list's size is its index: the rows stand at 0, -60,
    // -120 and so on. A row that cannot be created is left out without a gap.
    object->SetLocalPosition({0, -kRowPitch * static_cast<float>(ItemList.size()), 0});
    row->InitItem(kind, reward);
    ItemList.emplace_back(row);
}

Routine GameOverObject::InitRewardItem() {
    // Tells `Close` that the count is unfinished. The top bar is disabled with it, and
    // `FinishRewards` sets both back.
    isCounting_ = true;
    TopBar::SetEnableEvent(false);
    co_await engine::Seconds(kFirstRowDelay);

    // Each row in turn comes to the top of the list, where it is lit and counted.
    while (rowsCounted_ < ItemList.size()) {
        FlashLinePostion->Restart();
        FlashLineAlpha->Restart();
        ItemList[rowsCounted_]->SetItemAlpha();
        Sounds().PlaySound(AudioManager::ResultFly);
        co_await engine::Seconds(kFlashTime);

        CountNextRow();
        // `CountNextRow` has already moved the index on, so after the first row the content rises
        // to 60, which brings the second row to the top, and after the second to 120.
        const Vec3 scrolled(0, kRowPitch * static_cast<float>(rowsCounted_), 0);
        engine::tween::MoveLocalTo(*ScrolViewObject, scrolled, kScrollTime);
        co_await engine::Seconds(kScrollWait);
    }
    engine::tween::MoveLocalTo(*ScrolViewObject, Vec3(0), kScrollBackTime);
    co_await engine::Seconds(kScrollBackWait);

    PlayAtRealSpeed(BottomContainer, "UIBottomIn");
    FinishRewards();
    // With the first lesson done, the feature view may appear, except after the level named by
    // `AutoShotName`. Otherwise the lesson's step for a win or a loss starts.
    if (PlayerDataManager::GetBaseGuideState()) {
        if (hunt::Mission().LevelName != PlayerDataManager::AutoShotName)
            HostBridge::showFeatureView();
    } else if (IsWon()) {
        Tutorial::Start<MainGuideManager::BaseGuideSuccess>(kLessonDelay);
    } else {
        Tutorial::Start<MainGuideManager::BaseGuideFail>(kLessonDelay);
    }
}

void GameOverObject::CountNextRow() {
    // The index moves as the row is taken, and both the routine and `FinishRewards` go on from it,
    // so no row is counted twice. With double cash a row of 200 adds 200 to the mission sum and
    // 400 to the total.
    const GameOverItem& row = *ItemList[rowsCounted_++];
    row.SetItemAlpha();
    missionSum_.Add(row.Reward());
    total_.Add(row.Reward() * cashFactor_);
}

// From the routine all rows are already counted and the loop does nothing; from `Close` it adds
// those that remain, without delays or sounds.
void GameOverObject::FinishRewards() {
    isCounting_ = false;
    while (rowsCounted_ < ItemList.size()) CountNextRow();
    // A scroll still running would move the content away again after it is put back, so it is
    // stopped first.
    engine::tween::Stop(*ScrolViewObject);
    ScrolViewObject->SetLocalPosition(Vec3(0));
    uiscroView->SetEnabled(true);

    if (const int medals = hunt::Mission().medalValue; IsWon() && medals > 0) {
        UIUnlockStartObject->SetActive(true);
        UIUnlockStarLabel->text = std::to_string(medals);
        if (auto* clips = UIUnlockStartObject->GetComponent<engine::ClipPlayer>()) clips->Play();
    }
    TopBar::SetEnableEvent(true);
}

void GameOverObject::Click(std::string_view name) {
    if (name == "game_over_next_button_bk") return ClickContinueButton();
    if (name == "game_over_retry_button_bk") return ClickRetryButton();
}

void GameOverObject::ClickRetryButton() {
    const int cost = hunt::Mission().energyCost;
    // If the energy cannot be paid, nothing else has changed yet. The refill offer gets this same
    // method to call, so the retry begins again with the payment.
    if (!PlayerDataManager::UsePlayerEnergy(cost, false)) {
        return hunt::OfferPassRefill(*this, [this] { ClickRetryButton(); });
    }
    if (!PlayerDataManager::GetBaseGuideState()) Tutorial::End<MainGuideManager::BaseGuideFail>();
    GameManger::Instance()->SetGameStateNone();
    HostBridge::DisableFeatureView();

    // The retry is paid for: nothing may be pressed, and no dialog opens, before it begins.
    pendingDialog_.clear();
    // An empty mask on the root shuts out input for everything under it, not just this panel,
    // during the 0.8 s before `RetryGame`.
    Object().GetComponentInParents<engine::ui::Root>()->eventMask = {};
    TopBar::PlayHuntingPassAnim(cost);
    CallLater("RetryGame", kRetryDelay, [this] { RetryGame(); });
}

void GameOverObject::RetryGame() const {
    UIRetryButton->SetEnabled(false);
    hunt::Report(HostBridge::FlurrryLevelTitle, "level_retry");
    GameManger::Instance()->Restart();
}

}  // namespace kestrova
