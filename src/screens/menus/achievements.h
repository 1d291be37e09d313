#pragma once

#include <vector>

#include "content/data/achievement_data.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "framework/core/item_pool.h"
#include "screens/screen_panel.h"

namespace kestrova {

/// Every achievement, in two lines that scroll sideways to the first one that can be claimed.
class UIAchievementMenuObject final : public AnimatedPanel {
public:
    static void Describe(Description<UIAchievementMenuObject>& type);

    /// Celebrates a claim on the cell `parent`, whose star is at the local `position`. False, and
    /// the claim must wait, while the last one is being celebrated.
    bool PlayGetEffect(SceneObject& parent, const Vec3& position);

    /// Scrolls to the first claimable cell, if there is one, after `time` seconds.
    void UpdateGetList(float time);

    Ref<engine::ui::Grid> uiGrid;
    Ref<engine::ui::ScrollView> uiScrollView;
    Ref<engine::ui::CenterOnChild> uiCenterOnChild;

    /// The star that lands, the light that crosses the cell, and the sparks. Each plays when shown.
    Ref<SceneObject> gradeAnimalObject;
    Ref<SceneObject> scanLineObject;
    Ref<SceneObject> partileSystemObject;

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void Close() override;

    void BuildList();
    void ScrollTo(int index);
    Routine Celebrate(Ref<SceneObject> cell, Vec3 star);
    void PutEffectsAway();

    ItemPool myItemPool;
    std::vector<Ref<SceneObject>> ItemList;
    engine::RoutineHandle effect_;

    /// The top cell of the column last scrolled to.
    int preIndex = -1;
};

/// One achievement's cell: its progress, its stars and its next reward.
class AchievementItem final : public Component {
public:
    static void Describe(Description<AchievementItem>& type);

    /// `data` is a row of the table, which lasts for the run.
    void InitItem(AchievementData& data, UIAchievementMenuObject& panel);
    void ClickClaim();

    Ref<engine::ui::Label> achievementName;
    Ref<engine::ui::Label> targetLabel;
    Ref<engine::ui::Label> progressLabel;
    Ref<engine::ui::Sprite> progressSprite;

    /// One for each of the three grades.
    std::vector<Ref<engine::ui::Sprite>> gradeSprite;

    Ref<SceneObject> rewardObject;
    Ref<engine::ui::Sprite> rewardIconSprite;
    Ref<engine::ui::Label> rewardValueLabel;
    Ref<engine::ui::Label> rewardGetInfoLabel;
    Ref<SceneObject> UIGetButton;
    Ref<engine::ui::Label> achievementFinishLabel1;
    Ref<engine::ui::Label> achievementFinishLabel2;

private:
    void UpdateItem();
    void InitReward();
    void UpdateRewardIcon(bool isGet);

    AchievementData* achievementData = nullptr;
    Ref<UIAchievementMenuObject> panel_;
};

}  // namespace kestrova
