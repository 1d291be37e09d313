/*
 * Connects a panel to the scene's UIManager, its click hub and the shared services. The manager
 * and hub are fetched at each call, so without a manager a switch is dropped and the current state
 * reads as null.
 */
#include "framework/ui/ui_object.h"

#include "framework/services.h"
#include "framework/ui/ui_manager.h"

namespace kestrova {

void UIObject::GoNextState(std::string_view name, const Arguments& objects) {
    GoNextState(name, false, objects);
}

void UIObject::GoNextState(std::string_view name, bool isParallel, const Arguments& objects) {
    if (UIManager* manager = UIManager::Instance()) manager->GoNext(name, isParallel, objects);
}

void UIObject::BackState(const Arguments& objects) {
    if (UIManager* manager = UIManager::Instance()) manager->Back(objects);
}

UIState* UIObject::getCurrentState() const {
    return UIManager::Instance() ? UIManager::Instance()->CurrentState() : nullptr;
}

std::string UIObject::getCurrentStateName() const {
    return UIManager::Instance() ? UIManager::Instance()->CurrentStateName() : "";
}

void UIObject::SetTopMenu(const Arguments& objects) const {
    // From an Enter hook this is already the new screen's name, since the manager switches before
    // it calls the state.
    FrameworkServices::Get().EnterTopMenu(getCurrentStateName(), objects);
}

void UIObject::SetAmbientColor(bool open) {
    FrameworkServices::Get().SetAmbientColor(open);
}

void UIObject::ListenToClicks() {
    // OnDoAction is virtual, so the panel's own override is what gets called.
    if (auto* hub = UIEventHandler::Instance()) hub->RegisterAction(this, &UIObject::OnDoAction);
}

void UIObject::StopListeningToClicks() {
    if (auto* hub = UIEventHandler::Instance()) hub->UnRegisterAction(this, &UIObject::OnDoAction);
}

}  // namespace kestrova
