#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// One row of the result screen's rewards. It is faint until its turn comes.
class GameOverItem final : public Component {
public:
    enum class Kind { Won, Lost, Brain, Heart, Lung, Quality };

    static void Describe(Description<GameOverItem>& type);

    void InitItem(Kind kind, int reward, int rewardNum = 1);
    void SetItemAlpha() const { ItemWidget->alpha = 1; }
    int Reward() const { return reward_; }

    Ref<engine::ui::Widget> ItemWidget;
    Ref<engine::ui::Label> ItemName, ItemReward, ItemRewardNum;
    Ref<engine::ui::Sprite> ItemIcon;

private:
    int reward_ = 0;
};

}  // namespace kestrova
