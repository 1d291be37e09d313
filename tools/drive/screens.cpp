/*
 * Reads the screen manager and the tutorial for the probes, with a plain answer for when either
 * does not exist yet.
 */
#include "drive/screens.h"

#include "framework/ui/ui_manager.h"
#include "tutorial/main_guide_manager.h"

namespace drive {

std::string CurrentScreenKey() {
    const kestrova::UIManager* screens = kestrova::UIManager::Instance();
    return screens ? screens->CurrentStateName() : "";
}

std::string TopDialogName() {
    const kestrova::UIManager* screens = kestrova::UIManager::Instance();
    // Both the manager and the dialog may be missing, and either case reads as "none".
    const kestrova::Dialog* top = screens ? screens->TopDialog() : nullptr;
    return top ? top->Object().name : "none";
}

bool IsSwitchingScreens() {
    const kestrova::UIManager* screens = kestrova::UIManager::Instance();
    return screens && screens->IsInTransition();
}

std::string RunningLesson() {
    const kestrova::MainGuideManager* tutor = kestrova::MainGuideManager::Instance();
    if (!tutor || !tutor->isGuideIng || !tutor->currentGuide) return "none";
    constexpr std::string_view kPrefix = "type_";
    std::string key = tutor->currentGuide->Key();
    // Only a leading prefix is cut: "type_Shop" becomes "Shop", and a key without it is returned
    // whole.
    if (key.starts_with(kPrefix)) key.erase(0, kPrefix.size());
    return key;
}

}  // namespace drive
