/*
 * Downloads the missing assets of the weapon and vision gear in use, and shows the progress in
 * each frame. `list` ties the steps together: starting fills it, the progress is summed over it,
 * and cancelling stops what it holds. Success closes the dialog, while failure asks whether to
 * start again or to cancel.
 */
#include "screens/menus/gear_download_dialog.h"

#include "content/data/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "profile/owned_gear.h"
#include "screens/menus/menu_manager.h"
#include "screens/menus/question_dialogs.h"

namespace kestrova {
namespace {

constexpr float kKilobyte = 1024;

}  // namespace

void UINecessaryDataDownload::Describe(Description<UINecessaryDataDownload>& type) {
    type.Inherit<Dialog>()
        .Field("DownloadLabel", &UINecessaryDataDownload::DownloadLabel)
        .Field("SpriteProgressSlider", &UINecessaryDataDownload::SpriteProgressSlider)
        .Method("ClickCancel", &UINecessaryDataDownload::ClickCancel);
}

void UINecessaryDataDownload::OpenDialog(Closer close, Answer yes, Answer no,
                                         const Arguments& objects) {
    Dialog::OpenDialog(std::move(close), std::move(yes), std::move(no), objects);
    StartDownload();
}

void UINecessaryDataDownload::StartDownload() {
    const AssetManager& assets = *AssetManager::Instance();
    // A retry comes through here too, so the entries of the failed attempt must go first.
    list.clear();
    for (const auto& name : {OwnedGear::GetCurrentUseWeapon(), OwnedGear::GetCurrentUseVision()}) {
        const WeaponTableData* gear = DataManager::GetWeaponTableData(name);
        // Gear without a table row, or whose asset can already be loaded, is left out. The list
        // may therefore hold two entries, one or none.
        if (gear && !assets.IsCanLoadAsset(gear->CurrentData().weaponName)) {
            list.push_back(assets.GetAsset(gear->CurrentData().weaponName));
        }
    }
    // Sets the label and the bar for the new list at once, without waiting for the next frame.
    ShowProgress();

    // The download may outlast the scene.
    AssetManager::DownLoadLoseFiles(list, [self = Ref<UINecessaryDataDownload>(this)](auto state) {
        if (self) self->DownLoadFinish(state);
    });
}

// Both sums are divided by 1024: 1536 of 3072 reads "1.5KB / 3.0KB" and fills half the bar.
void UINecessaryDataDownload::ShowProgress() {
    const float total = static_cast<float>(AssetManager::GetToTalSize(list)) / kKilobyte;
    const float done = AssetManager::GetToTalProgress(list) / kKilobyte;
    DownloadLabel->text = fmt::format("{:.1f}KB / {:.1f}KB", done, total);
    // An empty list has a total of 0, which must not become a divisor.
    SpriteProgressSlider->value = total > 0 ? done / total : 0;
}

// States other than success and failure are ignored, and the dialog stays open.
void UINecessaryDataDownload::DownLoadFinish(AssetManager::PackDownLoadState state) {
    if (state == AssetManager::PackDownLoadState::SUCCEED) {
        UIMainMenuManager::PreLoadWeapon();
        CloseDialog();
    } else if (state == AssetManager::PackDownLoadState::FAIL) {
        // Yes starts over with a fresh list, and No takes the same path as the cancel button.
        UIManager::Instance()->OpenDialog(
            "YesOrNoDialog", [this](const Boxed&) { StartDownload(); },
            [this](const Boxed&) { ClickCancel(); }, {YesOrNoDialog::kDownloadFailed});
    }
}

void UINecessaryDataDownload::ClickCancel() {
    AnswerNo(0);
    AssetManager::CancelDownLoad(list);
    // The defaults are set before the preload, so that it runs with them in use and not with the
    // gear whose download was cancelled.
    OwnedGear::SetDefaultUseWeapon();
    OwnedGear::SetDefaultUseVision();
    UIMainMenuManager::PreLoadWeapon();
    CloseDialog();
}

}  // namespace kestrova
