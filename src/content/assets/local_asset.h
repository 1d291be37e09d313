/*
 * Serves an asset from the engine's packaged resources, loading it at the first request and
 * holding it until UnLoad.
 */
#pragma once

#include "content/assets/asset_base.h"

namespace kestrova {

/// A resource that is packaged with the game.
class LocalAsset final : public AssetBase {
public:
    explicit LocalAsset(AssetRow row) : AssetBase(std::move(row)) {
        // The path ends before the first dot and uses forward slashes: `Art\Deer.prefab` becomes
        // `Art/Deer`. A name without a dot is kept whole.
        PathName = engine::ReplaceAll(FullName.substr(0, FullName.find('.')), "\\", "/");
    }

    bool IsLoad() const override { return AssetObject != nullptr; }
    bool IsDownLoaded() const override { return true; }

    bool Load() override {
        if (!AssetObject) AssetObject = engine::Resources::Get().LoadAny(PathName);
        return IsLoad();
    }

    void UnLoad(bool /*isForce*/) override {
        // Our reference must go first, or the resource would still be in use when the engine looks
        // for unused ones.
        AssetObject.reset();
        engine::Resources::Get().UnloadUnused();
    }

private:
    std::string ResourcePath(std::string_view) override { return IsLoad() ? PathName : ""; }

    std::shared_ptr<engine::Resource> AssetObject;
};

}  // namespace kestrova
