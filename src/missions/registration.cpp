#include "missions/registration.h"

#include "missions/game_manager.h"

namespace kestrova {

void RegisterMissionComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Add<GameManger>("GameManger");
}

}  // namespace kestrova
