#pragma once

#include "engine/scene/scene_loader.h"

namespace kestrova {

inline constexpr const char* kMenuScene = "Main";

/// Every change of scene after the first passes through this one.
inline constexpr const char* kTransitScene = "Empty";

inline bool IsMenuScene() {
    return engine::Contains(engine::SceneLoader::Get().LoadedName(), kMenuScene);
}

}  // namespace kestrova
