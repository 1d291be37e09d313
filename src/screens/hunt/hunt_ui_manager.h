#pragma once

#include "framework/ui/ui_manager.h"

namespace kestrova {

/// The screens of a mission scene. It opens the preview; from there they lead to one another.
class UIGameManager final : public UIManager {
public:
    /// A message of the event hub. Its one argument says whether the black mask shows.
    static constexpr std::string_view BlackMaskEvent = "blackMaskEvent";

    static void Describe(Description<UIGameManager>& type);

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// In a mission each screen decides for itself what the back key does.
    void OnFrame() override {}

    /// Switched off and on again as the manager wakes. Both may be null.
    Ref<SceneObject> AllTest;
    Ref<SceneObject> BlackMaskObject;

private:
    void Init() override;
    void ProccessMessage(std::string_view messageType, const Arguments& obejcts);
};

}  // namespace kestrova
