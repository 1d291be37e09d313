#pragma once

#include <optional>

#include "engine/ui/hit_area.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "framework/ui/dialog.h"

namespace kestrova {

/// A dialog that asks nothing: a press anywhere does what its button does, and answers yes.
class Announcement : public Dialog, public engine::ui::TouchListener {
public:
    static void Describe(Description<Announcement>& type);

    void OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) final;
    void OnPress(bool /*pressed*/) override { ClickOk(); }
    void ClickOk();

private:
    virtual void Show(const Arguments& objects) = 0;
};

/// Its argument is the name of the region that has been unlocked.
class NewMissionUnlockDialog final : public Announcement {
public:
    static void Describe(Description<NewMissionUnlockDialog>& type);

    Ref<engine::ui::Picture> textureObj;
    Ref<engine::ui::Label> regionLabel;

private:
    void Show(const Arguments& objects) override;
};

/// Pays the new level's gold and fills the hunting pass, once, however it is closed.
class LevelUpDialog final : public Announcement {
public:
    static void Describe(Description<LevelUpDialog>& type);

    void CloseDialog() override;
    void OnDestroy() override { Pay(); }

    Ref<engine::ui::Label> ShowInfo;
    Ref<engine::ui::Label> ShowRewardInfo;

private:
    void Show(const Arguments& objects) override;
    void Pay();

    std::optional<int> owedGold_;
};

/// Shows a reward that its opener grants. Its arguments are the source, a `REWARDTYPE` and a count.
class DailyBounsDialog final : public Announcement {
public:
    static constexpr int kLoginBonus = 0;
    static constexpr int kLottery = 1;

    static void Describe(Description<DailyBounsDialog>& type);

    /// Not in its first moments, when the finger is still on its way from the last tap.
    void OnPress(bool pressed) override;

    Ref<engine::ui::Sprite> RewardIcon;
    Ref<engine::ui::Label> RewardLabel;
    Ref<engine::ui::Label> TitleLabel;

private:
    void Show(const Arguments& objects) override;

    double openTime = 0;
};

}  // namespace kestrova
