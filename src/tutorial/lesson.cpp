/*
 * Wraps each step's Begin and Finish in the work they share. A start releases any hold on the mask
 * before Begin draws. An end drops the click listener and the watch on the lifted control before
 * Finish, because Finish may start another step, whose own watch must survive.
 */
#include "tutorial/lesson.h"

namespace kestrova {

void Lesson::OnStart() {
    if (UIGuideManager::Instance()) {
        Overlay().Release();
        return Begin();
    }
    // Nothing could show the way on, so nothing may hold the player back.
    Log::Error("the tutorial's step {} has no overlay in this scene", Key());
    Tutor().isGuideIng = false;
}

void Lesson::OnEnd() {
    StopListening();
    Tutor().StopWatching();
    if (UIGuideManager::Instance()) Finish();
}

void Lesson::Lift(SceneObject* control) const {
    if (control) Overlay().HightLightSprite(*control, UIGuideManager::kLiftedDepth, true);
    Tutor().WatchLift(control);
}

void Lesson::ListenFor(std::string name) {
    if (!UIEventHandler::Exists()) return;
    // Drops an earlier registration first, so that one click is not heard twice.
    StopListening();
    listenedName = std::move(name);
    UIEventHandler::Instance()->RegisterAction(this, &Lesson::HearClick);
}

void Lesson::StopListening() {
    if (UIEventHandler::Exists())
        UIEventHandler::Instance()->UnRegisterAction(this, &Lesson::HearClick);
}

void Lesson::HearClick(UIEventType eventType, UIEvent* uiEvent, const std::string& /*eventValue*/) {
    if (eventType == UIEventType::Click && uiEvent && uiEvent->Object().name == listenedName) {
        EndGuide();
    }
}

}  // namespace kestrova
