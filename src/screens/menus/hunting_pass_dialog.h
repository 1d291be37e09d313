#pragma once

#include "engine/ui/label.h"
#include "framework/ui/dialog.h"

namespace kestrova {

/// Offers to fill the hunting pass for gold, or says that it is full. It answers yes, with 1, once
/// the refill is paid, and no for its cross and when the gold is short.
class HuntingPassDialog final : public Dialog {
public:
    static void Describe(Description<HuntingPassDialog>& type);

    void OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) override;
    void OnFrame() override { ShowFace(); }
    void ClickYes();
    void ClickCancel();

    Ref<SceneObject> PassFullObject;
    Ref<SceneObject> PassRefillObject;
    Ref<engine::ui::Label> RefillPriceLabel;
    Ref<engine::ui::Label> RefillTimeLabel;

private:
    void ShowFace();
};

}  // namespace kestrova
