#pragma once

#include "framework/ui/dialog.h"

namespace kestrova {

/// Asks the player to rate the game, and on a yes has the host open its store page.
class RateUsDialog final : public Dialog {
public:
    static void Describe(Description<RateUsDialog>& type);

    void OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) override;
    void ClickOk();
    void ClickCancel();
};

}  // namespace kestrova
