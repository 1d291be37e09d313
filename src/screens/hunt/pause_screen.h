#pragma once

#include "engine/ui/label.h"
#include "screens/hunt/hunt_context.h"

namespace kestrova {

/// Freezes the hunt, and offers to resume it, to pay for another try, or to leave.
class UIPauseObject final : public ScreenPanel {
public:
    static void Describe(Description<UIPauseObject>& type);

    void OnFrame() override;

    /// The objective, and the kills so far.
    Ref<engine::ui::Label> ShowMissionInfoLabel;
    Ref<engine::ui::Label> ShowMissionHaveDoneLabel;

    /// What a retry costs.
    Ref<SceneObject> UIEnergyCostObject;
    Ref<engine::ui::Label> EnergyLabel;

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void Click(std::string_view name) override;
    void ShowInfo() const;
    void ClickContineButton();
    void ClicRetry();
    static void RetryGame();
    static void GameInPauseExit();
};

}  // namespace kestrova
