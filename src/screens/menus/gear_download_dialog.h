#pragma once

#include "content/assets/asset_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/ui/dialog.h"

namespace kestrova {

/// Fetches the models of the weapon and the goggles in use, and closes when they are there.
/// Cancelling goes back to the default gear; the back key only hides the dialog, and the download
/// goes on.
class UINecessaryDataDownload final : public Dialog {
public:
    static void Describe(Description<UINecessaryDataDownload>& type);

    void OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) override;
    void OnFrame() override { ShowProgress(); }
    void ClickCancel();

    Ref<engine::ui::Label> DownloadLabel;
    Ref<engine::ui::Slider> SpriteProgressSlider;

private:
    void StartDownload();
    void DownLoadFinish(AssetManager::PackDownLoadState state);
    void ShowProgress();

    AssetManager::Entries list;
};

}  // namespace kestrova
