#pragma once

namespace engine {

/// Adds the loaders of textures, shaders, materials and models, and names the components.
void RegisterRenderTypes();

}  // namespace engine
