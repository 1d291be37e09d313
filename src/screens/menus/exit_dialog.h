#pragma once

#include "engine/ui/anchor.h"
#include "framework/ui/dialog.h"

namespace kestrova {

/// Asks whether to leave the game. While the host shows its advertisement in the middle of the
/// screen, the title and the buttons stand above and below that.
///
/// The back key is the manager's alone, so that one press never both opens and closes it.
class UICloseDialog final : public Dialog {
public:
    static void Describe(Description<UICloseDialog>& type);

    void OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) override;

    /// Also takes the advertisement away.
    void CloseDialog() override;
    void ClickYes();
    void ClickNo() { CloseDialog(); }
    void ClickMoreGame();

    /// The host's word that its advertisement has gone.
    void CloseScreen();

    Ref<engine::ui::Anchor> NameLabelAnchor;
    Ref<engine::ui::Anchor> YesAnchor;
    Ref<engine::ui::Anchor> NoAnchor;
    Ref<engine::ui::Anchor> MoreGameAnchor;

    /// Spans the screen's height from the title to the buttons, for the frame to hold on to.
    Ref<engine::ui::Stretch> span;

private:
    Routine Glide();

    /// 0 leaves room for the advertisement, and 1 none.
    void Arrange(float plainness);

    bool isShow = false;
};

}  // namespace kestrova
