#include "app/game.h"

#include <utility>

#include "engine/scene/scene_loader.h"

namespace kestrova {

void StartGame(std::string scene) {
    engine::SceneLoader::Get().Load(std::move(scene));
}

}  // namespace kestrova
