#pragma once

#include "engine/ui/label.h"
#include "hunter/show_case.h"
#include "screens/hunt/hunt_context.h"

namespace kestrova {

/// A mission's first screen. It makes the hunter, states the objective while the camera presents
/// the quarry, and starts the hunt on the first touch. A bird mission starts at once.
class GameInPreviewObject final : public ScreenPanel {
public:
    static void Describe(Description<GameInPreviewObject>& type);

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    Ref<engine::ui::Label> ObjectShowLabel;
    Ref<engine::ui::Label> RewardUILabel;

    /// Where the tutorial points its finger.
    Ref<SceneObject> TouchEventObject;

    /// The objective's panel, over which the camera shows the quarry; may be null.
    Ref<SceneObject> BriefingObject;

private:
    void Open(UIState* previous, const Arguments& objects) override;
    void ShowObjectInfo() const;
    ShowCaseBand FreeBand() const;
    void ClickStart();
    void StartHunt();
};

}  // namespace kestrova
