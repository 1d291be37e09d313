/*
 * Shows dialogs that merely tell the player something: an unlocked region, a new level or a daily
 * reward. The shared base opens the dialog and then lets the subclass fill it through `Show`; a
 * press answers yes and closes it. The level dialog also keeps a debt of gold from its opening
 * until it is closed or destroyed.
 */
#include "screens/menus/announcements.h"

#include "content/assets/asset_manager.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "profile/audio_manager.h"
#include "profile/player_data_manager.h"
#include "screens/menus/reward.h"

namespace kestrova {
namespace {

constexpr double kPressGuardSeconds = 0.5;

}  // namespace

void Announcement::Describe(Description<Announcement>& type) {
    type.Inherit<Dialog>().Method("ClickOk", &Announcement::ClickOk);
}

// Final, so that each announcement is set up by `Dialog` before its `Show` runs. Subclasses vary
// only `Show`.
void Announcement::OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) {
    Dialog::OpenDialog(std::move(close), std::move(yes), std::move(no), objects);
    Show(objects);
}

void Announcement::ClickOk() {
    AnswerYes(0);
    CloseDialog();
}

void NewMissionUnlockDialog::Describe(Description<NewMissionUnlockDialog>& type) {
    type.Inherit<Announcement>()
        .Field("textureObj", &NewMissionUnlockDialog::textureObj)
        .Field("regionLabel", &NewMissionUnlockDialog::regionLabel);
}

void NewMissionUnlockDialog::Show(const Arguments& objects) {
    regionLabel->text = objects.Get<std::string>(0);

    const std::string name = regionLabel->text + "_scence_show";
    AssetBase* asset = AssetManager::Instance()->GetAsset(name);
    // Without the asset the region's name still appears, and the picture stays as it was.
    if (!asset) return;
    textureObj->texture = AssetManager::LoadAsset<engine::Texture>(asset, name);
    asset->UnLoad(false);
}

void LevelUpDialog::Describe(Description<LevelUpDialog>& type) {
    type.Inherit<Announcement>()
        .Field("ShowInfo", &LevelUpDialog::ShowInfo)
        .Field("ShowRewardInfo", &LevelUpDialog::ShowRewardInfo);
}

void LevelUpDialog::Show(const Arguments&) {
    // Read once and kept, so that the sum on the label is the sum paid later.
    owedGold_ = PlayerDataManager::GetPlayerLevelupReward();
    ShowInfo->text = fmt::format("You  Upgrade to Level {} !", PlayerDataManager::GetPlayerLevel());
    ShowRewardInfo->text = fmt::format("You got  {}", *owedGold_);
    Sounds().PlaySound(AudioManager::UILevelup);
}

void LevelUpDialog::CloseDialog() {
    Dialog::CloseDialog();
    Pay();
}

void LevelUpDialog::Pay() {
    // The debt is emptied before paying, so that `OnDestroy` after `CloseDialog` pays nothing
    // more. A reward of 0 still counts as a debt and fills the energy.
    if (const std::optional<int> gold = std::exchange(owedGold_, std::nullopt)) {
        PlayerDataManager::AddConisTwo(*gold);
        PlayerDataManager::AddFullEnergy();
    }
}

void DailyBounsDialog::Describe(Description<DailyBounsDialog>& type) {
    type.Inherit<Announcement>()
        .Field("RewardIcon", &DailyBounsDialog::RewardIcon)
        .Field("RewardLabel", &DailyBounsDialog::RewardLabel)
        .Field("TitleLabel", &DailyBounsDialog::TitleLabel);
}

void DailyBounsDialog::Show(const Arguments& objects) {
    // Opened without arguments, the dialog keeps the texts and the icon it has.
    if (!objects.IsEmpty()) {
        // Any source other than `kLoginBonus` gets the second title, not just `kLottery`.
        TitleLabel->text = objects.Get<int>(0) == kLoginBonus
                               ? "You have received rewards as follow:"
                               : "Lucky guy! Your rewards as follow:";
        const std::string_view icon = IconOf(objects.Get<REWARDTYPE>(1));
        if (!icon.empty()) RewardIcon->sprite = icon;
        RewardIcon->UseNativeSize();
        RewardLabel->text = std::to_string(objects.Get<int>(2));
    }
    // Real time is used here and in `OnPress`, and the two must share one clock. Opened at 10.0,
    // the dialog ignores presses up to and including 10.5.
    openTime = engine::Time::Get().RealNow() + kPressGuardSeconds;
    Sounds().PlaySound(AudioManager::GetItem);
}

void DailyBounsDialog::OnPress(bool) {
    if (engine::Time::Get().RealNow() > openTime) ClickOk();
}

}  // namespace kestrova
