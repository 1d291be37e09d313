#pragma once

#include <vector>

#include "framework/ui/dialog.h"

namespace kestrova {

/// Shows where the mission's organ lies, after a loss, and then leads to the result. It destroys
/// itself as it closes.
class UIOrganTipsDialog final : public Dialog {
public:
    static void Describe(Description<UIOrganTipsDialog>& type);

    void OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) override;
    void CloseDialog() override;
    void ClickOk();

    /// The pictures of the lung, the heart and the brain. All stay for a mission without an organ.
    std::vector<Ref<SceneObject>> Organs;
};

}  // namespace kestrova
