#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/ui/dialog.h"

namespace kestrova {

/// Shows what a video has earned. It pays as it opens, so that neither a close nor the game
/// dying under it loses the reward. Its argument is `kGold` or `kCash`.
class UIVideoRewardDialog final : public Dialog {
public:
    static constexpr int kCash = 0;
    static constexpr int kGold = 1;

    static void Describe(Description<UIVideoRewardDialog>& type);
    static std::string AmountText(bool isGold);

    void OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) override;
    void ClickYes();

    Ref<engine::ui::Label> NumLabel;
    Ref<engine::ui::Sprite> IconSprite;
};

/// Asks the host for a video for a few real seconds, and plays the first that comes.
class UIVideoWaitDialog final : public Dialog {
public:
    static void Describe(Description<UIVideoWaitDialog>& type);

    void OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) override;
    void OnFrame() override;
    void ClickYes();

private:
    /// When it last asked, and when it gives up.
    double time = 0;
    double time1 = 0;
};

}  // namespace kestrova
