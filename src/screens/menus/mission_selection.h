#pragma once

#include <array>
#include <vector>

#include "screens/menus/mission_briefing.h"
#include "screens/menus/mission_page.h"
#include "screens/menus/region_downloads.h"
#include "screens/screen_panel.h"

namespace kestrova {

/// The mission screen: a carousel of the regions, each with a mission for every mode. Its two pages
/// take turns, one sliding in as the other leaves. Every visit starts at the current region.
class UIMainMissionObject final : public AnimatedPanel {
public:
    static void Describe(Description<UIMainMissionObject>& type);

    void OnWake() override;
    void OnLateFrame() override;

    /// After the loading screen it is simply there, without an animation.
    void Enter(UIState* state, const Arguments& objects) override;
    void Resume(UIState* state, const Arguments& objects) override;

    /// To the region before and the one after; neither wraps round.
    void ClickLeft() { Turn(-1); }
    void ClickRight() { Turn(1); }

    std::array<Ref<MissionPage>, 2> pages;
    Ref<MissionBriefing> briefing;
    Ref<RegionDownloads> downloads;
    std::vector<Ref<engine::ui::Sprite>> RegionTipsSprite;

    /// The arrows that move the pages to the left, to the next region, and to the right.
    Ref<SceneObject> UILeftGameObject;
    Ref<SceneObject> UIRightGameObject;

    /// The way on, the group that the tutorial lifts or hides with it, and the plate that stands in
    /// its place for a region that is complete but locked.
    Ref<SceneObject> MissionNextButtonObject;
    Ref<SceneObject> NextButtonParent;
    Ref<SceneObject> Container_downloadObject;

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void Click(std::string_view name) override;

    void OfferTips();
    Routine OfferLoginBonus();
    void IsNewMissionUnlockTips();

    const MissionPage& ShownPage() const { return *pages[currentSelectId]; }
    void Turn(int step);
    void ShowPlace() const;
    void UpdateRegionInfo();
    void ShowMissions() const;
    void ClickSelectMission(int slot);
    void ClickNext();

    int regionIndex = 0;
    std::size_t currentSelectId = 0;

    /// How far the shown page still is from the middle, in widths of the screen.
    float slide_ = 0;
    MissionSlots slots_;
};

}  // namespace kestrova
