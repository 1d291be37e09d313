/*
 * Enters the mission components in the engine's shared registry, each under a text name. The names
 * repeat the spelling of the types, and a lookup by name finds a component only if its string
 * stays unchanged.
 */
#include "missions/registration.h"

#include "missions/game_manager.h"
#include "missions/scene_setup.h"
#include "missions/special_level_manager.h"

namespace kestrova {

void RegisterMissionComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Add<GameManger>("GameManger");
    registry.Add<SpecialLevelManager>("SpecialLevelManager");
    registry.Add<TrigerTips>("TrigerTips");
    registry.Add<UILoadControl>("UILoadControl");
    registry.Add<MainUILoad>("MainUILoad");
    registry.Add<MainUIControl>("MainUIControl");
    registry.Add<PlayerCameraLoad>("PlayerCameraLoad");
}

}  // namespace kestrova
