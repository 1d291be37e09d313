#include "drive/screens.h"

#include "framework/ui/ui_manager.h"

namespace drive {

std::string CurrentScreenKey() {
    const kestrova::UIManager* screens = kestrova::UIManager::Instance();
    return screens ? screens->CurrentStateName() : "";
}

std::string TopDialogName() {
    const kestrova::UIManager* screens = kestrova::UIManager::Instance();
    const kestrova::Dialog* top = screens ? screens->TopDialog() : nullptr;
    return top ? top->Object().name : "none";
}

bool IsSwitchingScreens() {
    const kestrova::UIManager* screens = kestrova::UIManager::Instance();
    return screens && screens->IsInTransition();
}

}  // namespace drive
