/*
 * Loads models through the asset list and notes each entry once, so that a full list can be
 * unloaded in one go before the next model is added.
 */
#include "content/assets/weapon_factory.h"

#include "content/assets/asset_manager.h"
#include "content/services.h"

namespace kestrova {

std::shared_ptr<engine::Template> WeaponFactroy::LoadAsset(std::string_view name) {
    AssetBase* entry = AssetManager::Instance()->GetAsset(name);
    if (entry && std::ranges::count(list, entry) == 0) {
        // Checked before the new entry is added: with a limit of 3 the list grows to 4, and the
        // fifth model forces out all four.
        if (std::ssize(list) > ContentServices::Get().WeaponModelsToKeep()) Unload(true);
        list.push_back(entry);
    }
    return AssetManager::LoadAsset<engine::Template>(entry, name);
}

void WeaponFactroy::Unload(std::string_view name) {
    for (AssetBase* entry : std::exchange(list, {})) {
        // The named model is let go without force and remembered for UnloadCurrentUse; the others
        // are forced out. A name that is not in the list leaves the remembered entry as it was.
        entry->UnLoad(entry->Name != name);
        if (entry->Name == name) currentUseAssetBase = entry;
    }
    engine::Resources::Get().UnloadUnused();
}

void WeaponFactroy::Unload(bool isforce) {
    for (AssetBase* entry : std::exchange(list, {})) entry->UnLoad(isforce);
}

void WeaponFactroy::UnloadCurrentUse() {
    if (currentUseAssetBase) currentUseAssetBase->UnLoad(true);
}

}  // namespace kestrova
