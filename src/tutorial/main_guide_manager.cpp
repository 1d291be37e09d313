/*
 * Registers the tutorial's steps and stops the tutorial when the control it points at cannot be
 * used. Lifting a control arms a watch, which OnLateFrame checks from the next frame on, once no
 * screen transition is running. If the control is gone or hidden, or the screen has changed, LetGo
 * clears the overlay and gives the controls back.
 */
#include "tutorial/main_guide_manager.h"

#include "content/data/level_data.h"
#include "engine/core/time.h"
#include "framework/ui/ui_manager.h"
#include "profile/player_data_manager.h"
#include "screens/menus/top_bar.h"
#include "tutorial/guide_overlay.h"
#include "tutorial/steps.h"

namespace kestrova {

bool MainGuideManager::MustSuccess(const LevelData* levelData) {
    using Profile = PlayerDataManager;
    // Without a level nothing must be won; the two help levels must be, until their lesson is
    // recorded as done.
    if (!levelData) return false;
    if (levelData->LevelName == Profile::RifleHelpName) return !Profile::GetRifleGuideState();
    return levelData->LevelName == Profile::ThremalHelpName && !Profile::GetThermalGuideState();
}

void MainGuideManager::OnWake() {
    GuideManager::OnWake();
    instance_ = this;
}

void MainGuideManager::Init() {
    Add<WaitStart>();
    Add<TargetShow>();
    Add<FingerMove>();
    Add<ShotTarget>();
    Add<ShotNextTarget>();
    Add<BaseGuideSuccess>();
    Add<BaseGuideFail>();
    Add<SecondStart>();
    Add<SecondShowMission>();
    Add<UpgradeWeaponTips>();
    Add<UpgradeWeapon>();
    Add<UpgradeWeaponBack>();
    Add<ShowMissionGoodLuck>();
    Add<SecondGoHunting>();
    Add<AutoShotingGuide>();
    Add<RifleGuideBuyTips>();
    Add<BuyRifle>();
    Add<EquipRifle>();
    Add<RifleSight>();
    Add<UseThermalVision>();
    Add<OpenSight>();
    Add<AttackGuide>();
    Add<AnestheticTips>();
    Add<BatteryUseTips>();
    Add<SelectBountyHuntingTips>();
}

void MainGuideManager::WatchLift(SceneObject* control) {
    watched_ = control;
    watchedScreen_.clear();
    isWatching_ = true;
    watchAfterFrame_ = engine::Time::Get().Frame();
}

void MainGuideManager::OnLateFrame() {
    if (!isWatching_ || engine::Time::Get().Frame() <= watchAfterFrame_) return;
    const UIManager* screens = UIManager::Instance();
    if (screens && screens->IsInTransition()) return;

    if (!isGuideIng) {
        isWatching_ = false;
        return;
    }
    const std::string& screen = screens ? screens->CurrentStateName() : watchedScreen_;
    // The first screen seen after the transition becomes the reference. Without a UIManager both
    // names are the same string, so only the control itself is checked.
    if (watchedScreen_.empty()) watchedScreen_ = screen;
    if (watched_ && watched_->IsLive() && screen == watchedScreen_) return;
    Log::Warning("the tutorial's {} is not showing, so the tutorial stops",
                 watched_ ? watched_->Path() : "control");
    isWatching_ = false;
    LetGo();
}

void MainGuideManager::LetGo() {
    if (auto* overlay = UIGuideManager::Instance()) {
        // HideAll does not lower a lifted control, so that is done separately. The collider comes
        // last, because the Release inside HideAll may restore it as switched off.
        overlay->RemovePanel();
        overlay->HideAll();
        overlay->SetBlackCollider(true);
    }
    TopBar::SetEnableEvent(true);
    isGuideIng = false;
}

void Tutorial::Hold() {
    if (auto* overlay = UIGuideManager::Instance()) overlay->Hold();
}

}  // namespace kestrova
