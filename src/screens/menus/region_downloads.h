#pragma once

#include <string>

#include "content/assets/asset_manager.h"
#include "engine/core/event.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace kestrova {

/// The mission screen's downloads of region packs, with the button and the progress of the region
/// that is shown. They run on while other regions are looked at, and end when the screen is hidden.
class RegionDownloads final : public Component {
public:
    static void Describe(Description<RegionDownloads>& type);

    /// Turns to a region and gives whether its pack is there. If not, it is offered, and with
    /// `startsAtOnce` also fetched.
    bool Show(const std::string& region, bool startsAtOnce);

    /// Starts the download of the region that is shown, or cancels it.
    void Toggle();

    void OnFrame() override { ShowLabel(); }
    void OnDisable() override;

    /// The region that is shown has become complete.
    engine::Event<> completed;

    /// Holds the other four.
    Ref<SceneObject> Container_downloadingObject;
    Ref<engine::ui::Label> DownloadButtonInfoLabel;
    Ref<engine::ui::Sprite> DownloadButtonSprite;
    Ref<engine::ui::Label> DownLoadInfo;
    Ref<engine::ui::Sprite> DownLoadProgress;

private:
    bool IsRunning() const { return mRegionDownLoad.contains(region_); }
    void Start();
    void Forget(const std::string& region);
    void DownLoadFinish(AssetManager::PackDownLoadState result, const std::string& region);
    void ShowButton() const;
    void ShowLabel() const;

    /// The region that is shown, and its entries.
    std::string region_;
    AssetManager::Entries assetBaseList;

    /// The entries of the regions whose download was started here and has not finished.
    engine::TextMap<AssetManager::Entries> mRegionDownLoad;
};

}  // namespace kestrova
