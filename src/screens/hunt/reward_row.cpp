/*
 * Fills a reward row from a table of titles and sprites, picked by the row's kind, and leaves it
 * at a fifth of full opacity until `SetItemAlpha` raises it to 1.
 */
#include "screens/hunt/reward_row.h"

#include <array>

namespace kestrova {
namespace {

constexpr float kWaitingAlpha = 0.2f;

struct Look {
    const char* title;
    const char* icon;
};

/// In the order of `GameOverItem::Kind`.
constexpr std::array<Look, 6> kLooks{{
    {"Mission Complete", "UI_MissionResult_MissionComplete"},
    {"Mission Fail", "UI_MissionResult_MissionFail"},
    {"Brain Reward", "UI_MissionResult_Brain"},
    {"Heart Reward", "UI_MissionResult_Heart"},
    {"Lung Reward", "UI_MissionResult_Lung"},
    {"Quality Reward", "EF_Highlight_quality"},
}};

}  // namespace

void GameOverItem::Describe(Description<GameOverItem>& type) {
    type.Field("ItemWidget", &GameOverItem::ItemWidget)
        .Field("ItemName", &GameOverItem::ItemName)
        .Field("ItemReward", &GameOverItem::ItemReward)
        .Field("ItemRewardNum", &GameOverItem::ItemRewardNum)
        .Field("ItemIcon", &GameOverItem::ItemIcon);
}

void GameOverItem::InitItem(Kind kind, int reward, int rewardNum) {
    // The kind is used as an index without a check, so a new kind needs its entry at the same
    // position: `Brain` has the value 2 and takes the third look.
    const Look& look = kLooks[static_cast<std::size_t>(kind)];
    // Kept as a number for `Reward()`, since the label holds only text.
    reward_ = reward;
    ItemWidget->alpha = kWaitingAlpha;
    ItemName->text = look.title;
    ItemIcon->sprite = look.icon;
    ItemReward->text = std::to_string(reward);
    ItemRewardNum->text = fmt::format("x{}", rewardNum);
}

}  // namespace kestrova
