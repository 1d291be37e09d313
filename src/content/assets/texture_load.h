#pragma once

#include <memory>
#include <vector>

#include "content/assets/asset_base.h"
#include "engine/render/texture.h"
#include "framework/core/singleton.h"

namespace kestrova {

/// Loads the menus' pictures by name, so that they can all be let go when a mission starts.
class TextureLoad : public Singleton<TextureLoad> {
public:
    /// Null when the asset list has no such texture.
    std::shared_ptr<engine::Texture> GetTexture(std::string_view name);
    void UnloadTexture();

private:
    std::vector<AssetBase*> textureList;
};

}  // namespace kestrova
