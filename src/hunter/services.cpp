/*
 * Hides the service's lasting mission record while the menu scene is up.
 */
#include "hunter/services.h"

#include "framework/core/scene_names.h"

namespace kestrova {

const LevelData* MissionInScene() {
    return IsMenuScene() ? nullptr : HunterServices::Get().CurrentMission();
}

}  // namespace kestrova
