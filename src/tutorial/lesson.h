#pragma once

#include <string>

#include "framework/ui/ui_event_handler.h"
#include "framework/ui/ui_object_manager.h"
#include "tutorial/guide.h"
#include "tutorial/guide_overlay.h"
#include "tutorial/main_guide_manager.h"

namespace kestrova {

/// A step of the game's tutorial, drawn with the scene's overlay. In a scene without an overlay it
/// shows nothing, does nothing at its end, and leaves the back key alone.
class Lesson : public Guide {
public:
    /// How dark the mask is where a lesson dims the screen but lets the player see what is behind.
    static constexpr float kMaskAlpha = 0.3f;

    /// A screen's panel by its key, built if the scene lacks it; null, after a log line, if there
    /// is no such panel.
    template <class Panel>
    static Panel* Screen(std::string_view key) {
        Panel* panel = UIOjectManager::Exists()
                           ? UIOjectManager::Instance()->FindComponent<Panel>(key)
                           : nullptr;
        if (!panel) Log::Error("the tutorial finds no screen {}", key);
        return panel;
    }

protected:
    /// Instead of `OnStart` and `OnEnd`, which see to the overlay first.
    virtual void Begin() = 0;
    virtual void Finish() = 0;

    /// Hides the text, the mask and the finger.
    static void HideTip() {
        Overlay().HideContent();
        Overlay().HideArrow();
    }

    MainGuideManager& Tutor() const { return static_cast<MainGuideManager&>(Manager()); }
    static UIGuideManager& Overlay() { return *UIGuideManager::Instance(); }

    /// Raises `control` above the mask and points at it. The tutorial lets go of the player if the
    /// control is missing, or is not showing once the screen has switched.
    void Lift(SceneObject* control) const;

    /// Ends this step when an object of this name is clicked, until it ends.
    void ListenFor(std::string name);
    void StopListening();

    /// Ends this step after `seconds`, if it is still the step started last.
    template <class Step>
    void EndLater(float seconds) const {
        if (!UIEventHandler::Exists()) return;
        UIEventHandler::Instance()->DelayHandle(
            [tutor = Ref<MainGuideManager>(&Tutor())] {
                if (tutor && tutor->GuideState<Step>()) tutor->EndGuide<Step>();
            },
            seconds);
    }

private:
    void OnStart() final;
    void OnEnd() final;
    void HearClick(UIEventType eventType, UIEvent* uiEvent, const std::string& eventValue);

    std::string listenedName;
};

}  // namespace kestrova
