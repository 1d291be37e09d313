/*
 * Tracks which region packs are being fetched and shows the state of the region in view. `Show`
 * picks the region and checks its files, `Start` marks it as running and asks for the files, and
 * `DownLoadFinish` takes the result. The map of running regions is what ties these together: the
 * button's text, the guard against a second start and the choice of results to heed all depend on
 * it.
 */
#include "screens/menus/region_downloads.h"

#include <fmt/format.h>

#include "framework/core/screen_metrics.h"
#include "framework/ui/ui_manager.h"
#include "screens/menus/question_dialogs.h"

namespace kestrova {
namespace {

using Result = AssetManager::PackDownLoadState;

constexpr float kMegabyte = 1024 * 1024;

}  // namespace

void RegionDownloads::Describe(Description<RegionDownloads>& type) {
    type.Field("Container_downloadingObject", &RegionDownloads::Container_downloadingObject)
        .Field("DownloadButtonInfoLabel", &RegionDownloads::DownloadButtonInfoLabel)
        .Field("DownloadButtonSprite", &RegionDownloads::DownloadButtonSprite)
        .Field("DownLoadInfo", &RegionDownloads::DownLoadInfo)
        .Field("DownLoadProgress", &RegionDownloads::DownLoadProgress);
}

bool RegionDownloads::Show(const std::string& region, bool startsAtOnce) {
    region_ = region;
    const bool isDownloaded = AssetManager::Instance()->RegionFileCheck(region, assetBaseList);
    Container_downloadingObject->SetActive(!isDownloaded);
    if (isDownloaded) return true;

    KeepScreenAwake(true);
    // Coming back to a region whose download still runs must not start it a second time.
    if (startsAtOnce && !IsRunning()) Start();
    ShowButton();
    ShowLabel();
    return false;
}

void RegionDownloads::Toggle() {
    if (!IsRunning()) return Start();
    AssetManager::CancelDownLoad(assetBaseList);
    Forget(region_);
    KeepScreenAwake(false);
}

void RegionDownloads::Start() {
    // Marked first, for a pack that cannot be had fails at once.
    mRegionDownLoad[region_] = assetBaseList;
    ShowButton();
    KeepScreenAwake(true);
    // The download can outlast this component, so the callback holds a reference and tests it
    // before use.
    const auto finish = [self = Ref(this)](Result result, const std::string& region) {
        if (self) self->DownLoadFinish(result, region);
    };
    AssetManager::DownLoadRegionFiles(assetBaseList, finish, true, region_);
}

void RegionDownloads::Forget(const std::string& region) {
    mRegionDownLoad.erase(region);
    ShowButton();
}

void RegionDownloads::DownLoadFinish(Result result, const std::string& region) {
    // Cancelling has already removed the mark, and a result for a region without one is out of
    // date.
    if (result == Result::CANCEL || !mRegionDownLoad.contains(region)) return;
    Log::Info("{}: {}", region, result == Result::SUCCEED ? "SUCCEED" : "FAIL");

    // A failed region in view stays marked until the player answers, so its button still reads
    // CANCEL behind the dialog. A failure elsewhere is dropped without a question.
    if (region == region_ && result == Result::FAIL) {
        const auto retry = [this](const Boxed&) { Start(); };
        const auto cancel = [this, region](const Boxed&) { Forget(region); };
        return UIManager::Instance()->OpenDialog("YesOrNoDialog", retry, cancel,
                                                 {YesOrNoDialog::kDownloadFailed});
    }
    if (region == region_) completed.Raise();
    Forget(region);
}

void RegionDownloads::OnDisable() {
    // The map is emptied before the cancelling starts, so a result that arrives meanwhile finds no
    // mark and is ignored.
    const auto running = std::exchange(mRegionDownLoad, {});
    if (AssetManager::Instance()) {
        for (const auto& [region, entries] : running) AssetManager::CancelDownLoad(entries);
    }
    KeepScreenAwake(false);
}

void RegionDownloads::ShowButton() const {
    DownloadButtonInfoLabel->text = IsRunning() ? "CANCEL" : "DOWNLOAD";
    DownloadButtonSprite->sprite = IsRunning() ? "BT_Proceed" : "BT_Main_3";
}

void RegionDownloads::ShowLabel() const {
    if (!Container_downloadingObject->IsActive()) return;
    const float done = AssetManager::GetToTalProgress(assetBaseList) / kMegabyte;
    const float size = static_cast<float>(AssetManager::GetToTalSize(assetBaseList)) / kMegabyte;
    DownLoadInfo->text = fmt::format("{:.1f}MB / {:.1f}MB", done, size);
    // A progress of 3145728 and a size of 6291456 give "3.0MB / 6.0MB" and a fill of 0.5. A size
    // of zero gives an empty bar instead of a division by zero.
    DownLoadProgress->fill = size > 0 ? done / size : 0;
}

}  // namespace kestrova
