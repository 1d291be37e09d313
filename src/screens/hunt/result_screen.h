#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tween.h"
#include "screens/hunt/hunt_context.h"
#include "screens/hunt/reward_row.h"

namespace kestrova {

/// The screen that closes every mission. Entering it pays the cash, the medals and the experience;
/// it then counts the rewards up, and opens at most one dialog. Coming back to it pays nothing.
///
/// What it shows is in result_screen.cpp, and what it records in result_outcome.cpp. The template
/// sets every reference.
class GameOverObject final : public AnimatedPanel {
public:
    static void Describe(Description<GameOverObject>& type);

    void OnFrame() override;

    /// The verdict's two emblems, and the medals won.
    Ref<SceneObject> WonObject, LostObject, UIUnlockStartObject;
    Ref<engine::ui::Label> UIUnlockStarLabel;

    /// Under the lost emblem: why the mission was lost.
    Ref<engine::ui::Label> LossReasonLabel;

    /// The list, its content, and the place of its first row.
    Ref<engine::ui::ScrollView> uiscroView;
    Ref<SceneObject> ScrolViewObject, UIItemRoot;
    Ref<engine::ui::PositionTween> FlashLinePostion;
    Ref<engine::ui::AlphaTween> FlashLineAlpha;

    Ref<engine::ui::Label> UIMissionScoreLabel, UIDoubleScoreLabel, UITotalScoreLabel;

    Ref<SceneObject> NextButtonParent, RetryButtonParent;
    Ref<engine::ui::Button> UIRetryButton;

    /// Its parent is hidden when a retry is free.
    Ref<engine::ui::Label> RetryCostLabel;

private:
    /// A number that counts up to its target, a step each frame.
    struct Counter {
        void Add(int amount);
        void Advance(engine::ui::Label& label);

        int shown = 0;
        int target = 0;
        int step = 0;
    };

    static bool IsWon();

    void Open(UIState* previous, const Arguments& objects) override;
    void Close() override;
    void PlayAnim(Move move) override;
    void Click(std::string_view name) override;
    void ClickContinueButton();
    void ClickRetryButton();
    void RetryGame() const;

    // The show.
    void ShowVerdict() const;
    void CreateRows();
    void AddRow(GameOverItem::Kind kind, int reward);
    Routine InitRewardItem();
    void CountNextRow();
    void FinishRewards();

    // The outcome.
    static void GuiedJudge(const LevelData& levelData);
    void InitState();
    void RecordWin(const LevelData& mission, float waitTime);
    void StartDialog(std::string name, float time, Arguments objects = {});
    void OpenPendingDialog();

    std::vector<Ref<GameOverItem>> ItemList;
    std::size_t rowsCounted_ = 0;
    bool hasPaid_ = false;
    bool isCounting_ = false;

    /// 2 with double cash.
    int cashFactor_ = 1;
    Counter missionSum_;
    Counter total_;

    /// The dialog that is waiting for the count to end; the name is empty when there is none.
    std::string pendingDialog_;
    Arguments pendingArguments_;
};

}  // namespace kestrova
