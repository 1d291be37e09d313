/*
 * Binds text names to the component classes of the menu scene, in one function that the program
 * calls. Scenes and templates refer to a component by this text, so a changed string here has to
 * be changed in them too.
 */
#include "screens/menus/registration.h"

#include "screens/menus/main_menu.h"
#include "screens/menus/menu_camera.h"
#include "screens/menus/menu_manager.h"
#include "screens/menus/mission_selection.h"
#include "screens/menus/mission_tips.h"
#include "screens/menus/show_animal.h"

namespace kestrova {

void RegisterMenuComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Add<UIMainMenuManager>("UIMainMenuManager");
    registry.Add<ShowCameraControl>("ShowCameraControl");
    registry.Add<ShowAnimal>("ShowAnimal");
    registry.Add<UIMainMenuObject>("UIMainMenuObject");
    registry.Add<UIMainMissionObject>("UIMainMissionObject");
    registry.Add<MissionPage>("MissionPage");
    registry.Add<MissionCard>("MissionCard");
    registry.Add<MissionBriefing>("MissionBriefing");
    registry.Add<RegionDownloads>("RegionDownloads");
    registry.Add<UIShowMissionTips>("UIShowMissionTips");
    // These three have no behaviour, but a template that names them still needs a type to be
    // found.
    registry.Add<ShowMissionAnim>("ShowMissionAnim");
    registry.Add<ShowMissionManager>("ShowMissionManager");
    registry.Add<UIMainEventHandler>("UIMainEventHandler");
}

}  // namespace kestrova
