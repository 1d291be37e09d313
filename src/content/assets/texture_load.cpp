/*
 * Notes each asset entry once as its texture is requested, so that UnloadTexture can let go of
 * them together, without force.
 */
#include "content/assets/texture_load.h"

#include "content/assets/asset_manager.h"

namespace kestrova {

std::shared_ptr<engine::Texture> TextureLoad::GetTexture(std::string_view name) {
    AssetBase* entry = AssetManager::Instance()->GetAsset(name);
    if (entry && std::ranges::count(textureList, entry) == 0) textureList.push_back(entry);
    return AssetManager::LoadAsset<engine::Texture>(entry, name);
}

void TextureLoad::UnloadTexture() {
    // The list is emptied first, so later requests start a new one.
    for (AssetBase* entry : std::exchange(textureList, {})) entry->UnLoad(false);
}

}  // namespace kestrova
