#pragma once

#include "content/assets/asset_base.h"

namespace kestrova {

/// A bundle that comes from the content server and is kept in the data folder.
class BundleAsset final : public AssetBase {
public:
    /// The row must pass `StaysInFolder`.
    explicit BundleAsset(AssetRow row);

    /// Whether the files of an entry with this `FullName` would lie inside the assets' folder.
    static bool StaysInFolder(std::string_view fullName);

    bool IsLoad() const override { return AssetObject != nullptr; }
    bool IsDownLoaded() const override;

    /// A file that will not load is deleted, so that it is fetched again.
    bool Load() override;
    void UnLoad(bool isForce) override;

private:
    std::string ResourcePath(std::string_view name) override;
    void Discard(std::string_view name) const;

    std::shared_ptr<engine::Bundle> AssetObject;
};

}  // namespace kestrova
