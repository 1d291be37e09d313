#pragma once

#include <memory>
#include <vector>

#include "content/assets/asset_base.h"
#include "engine/scene/template.h"
#include "framework/core/singleton.h"

namespace kestrova {

/// Loads the models of gear by name, and keeps only a few of them loaded: one more than the profile
/// allows for the device's tier.
class WeaponFactroy : public Singleton<WeaponFactroy> {
public:
    /// Null when the asset list has no such model.
    std::shared_ptr<engine::Template> LoadAsset(std::string_view name);

    /// Lets go of every kept model, and remembers the named one as being in use.
    void Unload(std::string_view name);

    /// A literal would otherwise be taken for a flag.
    void Unload(const char* name) { Unload(std::string_view(name)); }
    void Unload(bool isforce);
    void UnloadCurrentUse();

private:
    std::vector<AssetBase*> list;
    AssetBase* currentUseAssetBase = nullptr;
};

}  // namespace kestrova
