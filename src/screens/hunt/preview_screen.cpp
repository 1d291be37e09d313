/*
 * Creates the hunter on waking, then presents the mission until the player touches the screen.
 * OnStart hands the camera the part of the screen that the panels leave free, or skips the
 * presentation for birds. Both ways end in StartHunt, which starts the level before it opens the
 * hunting screen.
 */
#include "screens/hunt/preview_screen.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/rects.h"
#include "engine/ui/root.h"
#include "hunter/player_camera.h"
#include "missions/game_manager.h"
#include "missions/mission_texts.h"
#include "profile/player_data_manager.h"
#include "tutorial/guide_overlay.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {
namespace {

/// In pixels from the bottom left; none for an object without widgets.
std::optional<engine::Rect> ScreenBoxOf(const SceneObject& object) {
    const engine::ui::Root* root = engine::ui::Root::First();
    const auto box = engine::ui::ContentBounds(object);
    // The bounds are in the parent's space, so without a parent they cannot be converted to
    // pixels.
    if (!root || !box || !object.Parent()) return std::nullopt;
    return engine::ui::Transformed(*box, root->LocalToScreen(*object.Parent()));
}

}  // namespace

void GameInPreviewObject::Describe(Description<GameInPreviewObject>& type) {
    type.Field("ObjectShowLabel", &GameInPreviewObject::ObjectShowLabel)
        .Field("RewardUILabel", &GameInPreviewObject::RewardUILabel)
        .Field("TouchEventObject", &GameInPreviewObject::TouchEventObject)
        .Field("BriefingObject", &GameInPreviewObject::BriefingObject);
}

void GameInPreviewObject::OnWake() {
    GameManger::Instance()->CreaterPlayer(PlayerDataManager::GetCurrentUseWeapon());
}

void GameInPreviewObject::Open(UIState*, const Arguments&) {
    if (!PlayerDataManager::GetBaseGuideState()) Tutorial::Start<MainGuideManager::TargetShow>();
    HostBridge::showFeatureView();
}

void GameInPreviewObject::OnStart() {
    if (hunt::Mission().animType == AnimalData::AnimalType::Bird) {
        StartHunt();
    } else {
        if (PlayerCamera* camera = PlayerCamera::Instance()) camera->StartShowCase(FreeBand());
        ShowObjectInfo();
    }
    // Sent on both paths, so a bird mission counts as entered too.
    hunt::Report(HostBridge::FlurrryLevelTitle, "level_enter");
}

void GameInPreviewObject::OnFrame() {
    const engine::Input& input = engine::Input::Get();
    // Any touch counts, whatever its phase; the mouse button does the same where there is no touch
    // screen.
    if (!input.Touches().empty() || input.WentDown(engine::Key::MouseLeft)) ClickStart();
}

void GameInPreviewObject::ShowObjectInfo() const {
    ObjectShowLabel->text = StringUtil::GetObjectInfoStr(Missions());
    RewardUILabel->text = std::to_string(hunt::Mission().bounsValue);
}

// The band is given in shares of the screen's height, counted from the bottom. A panel that is
// missing or has no widgets leaves its edge at the default.
ShowCaseBand GameInPreviewObject::FreeBand() const {
    ShowCaseBand band;
    if (const auto box = BriefingObject ? ScreenBoxOf(*BriefingObject) : std::nullopt) {
        // The free part begins at the briefing's upper edge: at 300 pixels on a screen 1000 high,
        // bottom becomes 0.3.
        band.bottom = box->Max().y / engine::Screen::Get().Size().y;
    }
    // The tutorial's text, where it shows, stands above the quarry.
    const UIGuideManager* overlay = UIGuideManager::Instance();
    if (overlay && overlay->guideCOntentFrame->Object().IsActive()) {
        if (const auto box = ScreenBoxOf(*overlay->ContentObject)) {
            // The free part ends at the text's lower edge, so 800 of 1000 pixels gives 0.8. If the
            // text reaches down into the briefing, the maximum leaves an empty band instead of one
            // whose top lies under its bottom.
            band.top = std::max(band.bottom, box->y / engine::Screen::Get().Size().y);
        }
    }
    return band;
}

void GameInPreviewObject::ClickStart() {
    // Ends the step that Open started, under the same condition.
    if (!PlayerDataManager::GetBaseGuideState()) Tutorial::End<MainGuideManager::TargetShow>();
    StartHunt();
}

void GameInPreviewObject::StartHunt() {
    GameManger::Instance()->StartLevel();
    HostBridge::DisableFeatureView();
    GoNextState(hunt::kHud);
}

}  // namespace kestrova
