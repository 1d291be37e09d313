/*
 * Brings the game up in a fixed order. Components are registered first, then the tiers are
 * connected and the content server is set, and only then are the key map and the save notice
 * installed and the opening scene requested.
 */
#include "app/game.h"

#include <cstdlib>
#include <utility>

#include "animals/registration.h"
#include "app/save_notice.h"
#include "app/wiring/wiring.h"
#include "content/assets/download_manager.h"
#include "content/registration.h"
#include "desktop/key_map.h"
#include "desktop/registration.h"
#include "devtools/registration.h"
#include "engine/core/system.h"
#include "engine/scene/scene_loader.h"
#include "framework/registration.h"
#include "hunter/registration.h"
#include "missions/registration.h"
#include "profile/one_time_flags.h"
#include "profile/registration.h"
#include "screens/hunt/registration.h"
#include "screens/menus/registration.h"
#include "screens/registration.h"
#include "screens/store/armory_registration.h"
#include "screens/store/registration.h"
#include "tutorial/registration.h"

namespace kestrova {
namespace {

std::string ContentServer() {
    const char* setting = std::getenv("KESTROVA_CONTENT_SERVER");
    // A std::string must not be built from a null pointer, which is what getenv returns for an
    // unset variable.
    std::string address = setting ? setting : "";
    // Gives a set address its closing slash, so "base" becomes "base/" and "base/" stays as it is.
    // An empty one stays empty, which keeps "not set" recognisable.
    if (!address.empty() && !address.ends_with('/')) address += '/';
    return address;
}

}  // namespace

void SetUpGame() {
    RegisterFrameworkComponents();
    RegisterContentComponents();
    RegisterProfileComponents();
    RegisterAnimalComponents();
    RegisterHunterComponents();
    RegisterMissionComponents();
    RegisterSharedScreenComponents();
    RegisterArmoryComponents();
    RegisterStoreComponents();
    RegisterMenuComponents();
    RegisterTutorialComponents();
    RegisterHuntScreenComponents();
    RegisterDeveloperComponents();
    RegisterDesktopComponents();

    ConnectFramework();
    ConnectContent();
    ConnectProfile();
    ConnectAnimals();
    ConnectHunter();
    ConnectMissions();

    DownLoadManager::DownLoadUri = ContentServer();
}

void StartGame(std::string scene) {
    SetUpGame();

    // A development build reads the mouse and the keyboard for itself.
    if (!engine::System::Get().Info().isDevelopmentBuild) KeyMap::Install();
    // The notice puts its object into the present scene and has it kept across loads, so it
    // outlives the load requested next.
    SaveNotice::Install();
    engine::SceneLoader::Get().Load(std::move(scene));
}

}  // namespace kestrova
