/*
 * Runs the mission screen: a carousel of regions drawn on two pages that take turns, with a
 * briefing sheet below. Open picks the saved region and resets the carousel, Turn moves to a
 * neighbour and swaps the pages, and OnLateFrame slides them until slide_ reaches 0.
 * UpdateRegionInfo redraws the region at regionIndex and rebuilds slots_ if it can be played. Card
 * clicks change the selection in slots_, and ClickNext takes the selected mission to the loadout.
 */
#include "screens/menus/mission_selection.h"

#include "content/data/data_manager.h"
#include "engine/core/time.h"
#include "framework/ui/ui_drag.h"
#include "profile/host/host_bridge.h"
#include "profile/player_data_manager.h"
#include "screens/backdrop.h"
#include "screens/menus/main_menu.h"
#include "screens/menus/menu_keys.h"
#include "screens/menus/menu_manager.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {
namespace {

using Profile = PlayerDataManager;
using BountyTip = MainGuideManager::SelectBountyHuntingTips;

// A turn covers one page width, so it lasts half a second.
constexpr float kPagesPerSecond = 2;
constexpr float kLoginBonusDelay = 0.3f;

// A name's position here is the slot number that Click passes on, so the order must match that of
// the slots.
constexpr std::array<std::string_view, MissionSlots::kCount> kSlotButtons{
    "main_mission_change_region_mode_one_bk", "main_mission_change_region_mode_two_bk",
    "main_mission_change_region_mode_third_bk", "main_mission_change_region_mode_four_bk"};

const std::vector<RegionData*>& Regions() {
    return DataManager::GetRegionDataList();
}

// Gives the end of the list passed in when the saved region is not in it, which callers must check
// before using the result.
auto FindCurrent(const std::vector<RegionData*>& regions) {
    return std::ranges::find(regions, Profile::GetCurrentRegionName(), &RegionData::RegionName);
}

}  // namespace

void UIMainMissionObject::Describe(Description<UIMainMissionObject>& type) {
    using Self = UIMainMissionObject;
    type.Inherit<AnimatedPanel>();
    type.Field("pages", &Self::pages)
        .Field("briefing", &Self::briefing)
        .Field("downloads", &Self::downloads)
        .Field("RegionTipsSprite", &Self::RegionTipsSprite)
        .Field("UILeftGameObject", &Self::UILeftGameObject)
        .Field("UIRightGameObject", &Self::UIRightGameObject)
        .Field("MissionNextButtonObject", &Self::MissionNextButtonObject)
        .Field("NextButtonParent", &Self::NextButtonParent)
        .Field("Container_downloadObject", &Self::Container_downloadObject);
    type.Method("ClickLeft", &Self::ClickLeft).Method("ClickRight", &Self::ClickRight);
}

void UIMainMissionObject::OnWake() {
    // A finished download redraws the region in view, which may open it without leaving the
    // screen.
    downloads->completed.Add(this, &UIMainMissionObject::UpdateRegionInfo);
    for (UIDrag* swipe : Object().GetComponentsInChildren<UIDrag>(engine::Search::All)) {
        swipe->target = Object();
    }

    const std::size_t count = Regions().size();
    // With one region, or more regions than dots, no dots are shown. Five dots and three regions
    // show the first three; six regions show none.
    const bool hasDots = count >= 2 && count <= RegionTipsSprite.size();
    if (!hasDots) Log::Warning("Region COut erro!");
    for (std::size_t dot = 0; dot < RegionTipsSprite.size(); ++dot) {
        RegionTipsSprite[dot]->Object().SetActive(hasDots && dot < count);
    }
}

void UIMainMissionObject::Enter(UIState* state, const Arguments& objects) {
    ScreenPanel::Enter(state, objects);
    // Arriving from the loading screen skips the entry animation.
    if (!menu::Is(state, menu::kLoading)) PlayAnim(Move::Enter);
    OfferTips();
}

void UIMainMissionObject::Resume(UIState* state, const Arguments& objects) {
    AnimatedPanel::Resume(state, objects);
    HostBridge::showFeatureView();
}

void UIMainMissionObject::Open(UIState*, const Arguments&) {
    UIMainMenuManager::HideGearPreview();
    ShowBackdrop(Backdrop::Blurred);
    if (Regions().empty()) return;

    const auto current = FindCurrent(Regions());
    // A saved region that is no longer listed falls back to the first one.
    regionIndex = current == Regions().end() ? 0 : static_cast<int>(current - Regions().begin());
    currentSelectId = 0;
    // Clears a slide that was cut short; Turn refuses to move while slide_ is not 0.
    slide_ = 0;
    pages[0]->Object().SetActive(true);
    pages[0]->PlaceAt(0);
    pages[1]->Object().SetActive(false);
    ShowPlace();
    // Has to come before the unlock tip, since it may save a new current region, which the tip
    // then looks up.
    UpdateRegionInfo();
    IsNewMissionUnlockTips();
}

// Offers at most one thing per entry, in order of priority: the second guide, the login bonus, the
// bounty tip, and otherwise the host's feature view.
void UIMainMissionObject::OfferTips() {
    if (!Profile::GetSecondGuideState()) {
        Tutorial::Start<MainGuideManager::SecondShowMission>();
    } else if (Profile::GetFirstShowDailyBouns()) {
        // Recorded before the routine starts, so the record does not depend on the delay running
        // to its end.
        Profile::SetFirstShowDailyBouns();
        StartRoutine(OfferLoginBonus());
    } else if (MissionSlots::IsUnlocked(MissionSlots::Bounty) && Profile::GetSelectBoundyTips()) {
        Tutorial::Start<BountyTip>();
    } else {
        HostBridge::showFeatureView();
    }
}

Routine UIMainMissionObject::OfferLoginBonus() {
    co_await engine::Seconds(kLoginBonusDelay);
    ShowSevenDayBouns(*this);
}

void UIMainMissionObject::IsNewMissionUnlockTips() {
    const std::vector<RegionData*>& ready = DataManager::GetRegionDataList(true);
    const auto current = FindCurrent(ready);
    // The distance is 0 if the current region is not in this list and 1 if it is the last. Both
    // leave here, which makes *current and current[1] valid below.
    if (ready.end() - current < 2) return;

    const RegionData& region = **current;
    // The tip needs the region's full medal count, so 19 of 20 is not enough, and it is given once
    // per region.
    if (Profile::GetHaveStarCount(region.RegionName) < region.unlockStarNum ||
        Profile::GetCurrentRegionTips(region.RegionName)) {
        return;
    }
    const auto goThere = [this](const Boxed&) { ClickRight(); };
    UIManager::Instance()->OpenDialog("NewMissionUnlockDialog", goThere, {},
                                      {current[1]->RegionName});
    // Recorded as soon as the dialog is opened, whatever the player answers.
    Profile::SetCurrentRegionTipsOk(region.RegionName);
}

void UIMainMissionObject::Click(std::string_view name) {
    const auto slot = std::ranges::find(kSlotButtons, name);
    if (UIManager::Instance()->IsInTransition()) return;

    if (slot != kSlotButtons.end()) {
        ClickSelectMission(static_cast<int>(slot - kSlotButtons.begin()));
    } else if (name == "mainmission_change_region_left_button") {
        ClickLeft();
    } else if (name == "mainmission_change_region_right_button") {
        ClickRight();
    } else if (name == "download_button_bk") {
        downloads->Toggle();
    } else if (name == "main_mission_next_button_bk") {
        ClickNext();
    }
}

// Expects a step of 1 or -1, which becomes the new page's starting offset in screen widths. The
// checks are repeated here because the unlock dialog calls ClickRight without passing through
// Click.
void UIMainMissionObject::Turn(int step) {
    const int next = regionIndex + step;
    if (slide_ != 0 || next < 0 || next >= std::ssize(Regions())) return;
    if (UIManager::Instance()->IsInTransition()) return;
    // The region stays put while the bounty tip is on, as the tip is about a card on this page.
    if (Tutorial::IsRunning() && Tutorial::IsAt<BountyTip>()) return;

    // The index and the page must both change before the calls below, which draw regionIndex onto
    // the shown page.
    regionIndex = next;
    currentSelectId = 1 - currentSelectId;
    slide_ = static_cast<float>(step);
    ShownPage().Object().SetActive(true);
    ShowPlace();
    UpdateRegionInfo();
}

void UIMainMissionObject::OnLateFrame() {
    if (slide_ == 0) return;
    // Taken before slide_ shrinks, because at 0 the direction would be lost and the leaving page
    // could not be placed.
    const float side = glm::sign(slide_);
    const float way = kPagesPerSecond * engine::Time::Get().RealDelta();
    slide_ = side * std::max(std::abs(slide_) - way, 0.f);

    const MissionPage& leaving = *pages[1 - currentSelectId];
    ShownPage().PlaceAt(slide_);
    // The pages stay one width apart. From 1, a frame of 0.1 seconds moves slide_ to 0.8 and the
    // leaving page to -0.2; at 0 the leaving page stands at -1 and is switched off.
    leaving.PlaceAt(slide_ - side);
    leaving.Object().SetActive(slide_ != 0);
}

void UIMainMissionObject::ShowPlace() const {
    // At either end of the list one of these two is hidden, and a single region hides both.
    UILeftGameObject->SetActive(regionIndex + 1 < std::ssize(Regions()));
    UIRightGameObject->SetActive(regionIndex > 0);
    for (int dot = 0; dot < std::ssize(RegionTipsSprite); ++dot) {
        RegionTipsSprite[dot]->sprite = dot == regionIndex ? "UI_pointer_2" : "UI_pointer_1";
    }
}

void UIMainMissionObject::UpdateRegionInfo() {
    const RegionData& region = *Regions()[regionIndex];
    // The first region is always unlocked. The look at regionIndex - 1 below relies on this, since
    // a locked region then has one before it.
    const bool isUnlocked = regionIndex == 0 || Profile::GetCurrentRegionState(region.RegionName);
    // Looking at a locked region does not make it the current one, so the next Open returns to the
    // last unlocked region viewed.
    if (isUnlocked && region.RegionName != Profile::GetCurrentRegionName()) {
        Profile::SetCurrentRegion(region.RegionName);
        Profile::currentUseRegionName = region.RegionName;
    }

    const bool isDownloaded = downloads->Show(region.RegionName, isUnlocked);
    ShownPage().ShowRegion(region, isUnlocked, isDownloaded);
    Container_downloadObject->SetActive(!isUnlocked && isDownloaded && region.isPrepare);
    MissionNextButtonObject->SetActive(isUnlocked && isDownloaded);
    if (isUnlocked && isDownloaded) {
        // Built anew for an open region, which also drops the earlier selection. A closed region
        // leaves the former slots in place, so the next button has to stay hidden there.
        slots_ = MissionSlots(region.RegionName);
        ShowMissions();
    } else {
        briefing->ShowRegionInfo(region, isUnlocked ? nullptr : Regions()[regionIndex - 1]);
    }
}

// Cards and sheet are redrawn together from slots_, so they cannot disagree about the selection.
void UIMainMissionObject::ShowMissions() const {
    ShownPage().ShowSlots(slots_);
    briefing->ShowUnlcokMissionInfo(slots_.SelectedMission());
}

void UIMainMissionObject::ClickSelectMission(int slot) {
    // Clicks during a slide are ignored, as are those on a locked slot.
    if (slide_ != 0 || !MissionSlots::IsUnlocked(slot)) return;
    slots_.Select(slot);
    ShowMissions();
    if (slots_.Selected() == MissionSlots::Bounty && Profile::GetSelectBoundyTips()) {
        Tutorial::End<BountyTip>();
    }
}

// Does nothing without a mission. The guide's step is ended before the screen changes, if it is
// the one running.
void UIMainMissionObject::ClickNext() {
    const LevelData* mission = slots_.SelectedMission();
    if (!mission) return;
    Tutorial::EndIfAt<MainGuideManager::SecondShowMission>();
    GoNextState(menu::kLoadout, {mission});
}

}  // namespace kestrova
