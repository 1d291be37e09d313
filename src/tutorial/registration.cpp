/*
 * Adds MainGuideManager and UIGuideManager to the engine's component registry, each under its own
 * class name.
 */
#include "tutorial/registration.h"

#include "tutorial/guide_overlay.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {

void RegisterTutorialComponents() {
    engine::ComponentRegistry::Get()
        .Add<MainGuideManager>("MainGuideManager")
        .Add<UIGuideManager>("UIGuideManager");
}

}  // namespace kestrova
