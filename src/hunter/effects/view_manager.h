#pragma once

#include "framework/core/singleton.h"
#include "hunter/effects/infrared_manager.h"

namespace kestrova {

class Animal;

/// Holds a scene's view mode and announces its changes. It also hands animals to the projected
/// shadow, where the scene has one.
class ViewManager final : public SingletonVelmor<ViewManager> {
public:
    using ViewMode = InfraredManager::ViewMode;

    static void Describe(Description<ViewManager>& type);

    ViewMode CurrentViewMode() const { return mViewMode; }

    /// Does nothing below `NeedLevel`.
    void SetInfrareMode();
    void SetDefaultMode();

    /// Both move the animal's renderers between the animals' layer and the casters', and accept
    /// null.
    void RegisterAnimalShadow(Animal* animal);
    void RemoveDieShadow(Animal* animal);

    /// Until the next animal registers.
    void DisableShadows();

    /// For good, on all but the best devices: rides and waves bring too many animals.
    void DisableShadowsBeforeRegister();

    void OnFrame() override;

    PerformanceLevel NeedLevel = PerformanceLevel::Low;

    /// Makes the thermal view flicker.
    bool StartFlick = false;

private:
    ViewMode mViewMode = ViewMode::Default;

    /// Seconds to the flicker's next toggle, and its toggles so far.
    float waitTime = 0;
    int index = 0;
    bool isShowShadow = true;
};

}  // namespace kestrova
