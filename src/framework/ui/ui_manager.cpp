/*
 * Switches a scene between its screens and keeps track of its open dialogs and toast. A switch
 * must pass CanSwitchTo; then the current state leaves, and its finish callback makes the next
 * state current and starts it. With isParallel, or with no current state, the leaving part is
 * skipped. Because leaving may take several frames, the second half sits in lambdas that hold
 * copies of what they need.
 */
#include "framework/ui/ui_manager.h"

#include "engine/input/input.h"
#include "framework/services.h"
#include "framework/ui/toast_dialog.h"
#include "framework/ui/ui_object_manager.h"

namespace kestrova {

void UIManager::OnWake() {
    SingletonVelmor::OnWake();
    Init();
}

void UIManager::OnDestroy() {
    SingletonVelmor::OnDestroy();
    // The step runs on Handler, which outlasts the scene, and its callbacks hold a plain pointer
    // to this manager, so it must stop here.
    if (currentState) currentState->AbandonStep();
}

void UIManager::OnFrame() {
    if (engine::Input::Get().WentDown(engine::Key::Back) &&
        !FrameworkServices::Get().IsGuideRunning()) {
        Back();
    }
}

void UIManager::AddState(std::unique_ptr<UIState> state) {
    // The key is read first, as the pointer is moved from in the next line. A second state with
    // the same key is not added.
    std::string key = state->Key();
    uiStateDict.emplace(std::move(key), std::move(state));
}

UIState* UIManager::GetState(std::string_view key) const {
    const auto entry = uiStateDict.find(key);
    return entry == uiStateDict.end() ? nullptr : entry->second.get();
}

bool UIManager::CanSwitchTo(const UIState* next) const {
    // Both sides must be free: a current state that is held or in mid-step blocks the switch, even
    // a parallel one.
    return next && next != currentState && next->Enable() &&
           (!currentState || currentState->Enable());
}

UIState* UIManager::MakeCurrent(UIState& next) {
    currStateName = next.Key();
    return std::exchange(currentState, next);
}

void UIManager::GoNext(std::string_view key, const Arguments& objects) {
    GoNext(GetState(key), false, objects);
}

void UIManager::GoNext(std::string_view key, bool isParallel, const Arguments& objects) {
    GoNext(GetState(key), isParallel, objects);
}

void UIManager::GoNext(UIState* uiNextState, const Arguments& objects) {
    GoNext(uiNextState, false, objects);
}

void UIManager::GoNext(UIState* uiNextState, bool isParallel, const Arguments& objects,
                       SwitchCallbacks callbacks) {
    if (!CanSwitchTo(uiNextState)) return;

    const auto enter = [this, uiNextState, objects, callbacks] {
        // MakeCurrent runs before Enter does, as its result is an argument, so the panel's hook
        // already sees the new current state and is given the old one.
        uiNextState->Enter(MakeCurrent(*uiNextState), callbacks.onStart, callbacks.onFinish,
                           objects);
    };
    // On this path onPreStart and onPreFinish are not called.
    if (isParallel || !currentState) return enter();

    const auto afterExit = [enter, onPreFinish = callbacks.onPreFinish] {
        if (onPreFinish) onPreFinish();
        enter();
    };
    currentState->Exit(uiNextState, std::move(callbacks.onPreStart), afterExit, objects);
}

void UIManager::BackState(UIState* uiNextState, bool isParallel, const Arguments& objects) {
    if (!CanSwitchTo(uiNextState)) return;

    const auto resume = [this, uiNextState, objects] {
        uiNextState->Resume(MakeCurrent(*uiNextState), {}, {}, objects);
    };
    if (isParallel || !currentState) return resume();
    currentState->Suspend(uiNextState, {}, resume, objects);
}

void UIManager::Back(const Arguments& objects) {
    if (Dialog* dialog = TopDialog()) {
        // A dialog of another type stays open and still uses up the request, so the screen behind
        // it does not change.
        if (dialog->dialogType == Dialog::DialogType::SUGGEST) dialog->CloseDialog();
    } else if (currentState) {
        BackState(currentState->PreState, false, objects);
    }
}

void UIManager::OpenDialog(std::string_view dialogName, Dialog::Answer yes, Dialog::Answer no,
                           const Arguments& objects) {
    UIOjectManager* registry = UIOjectManager::Instance();
    Dialog* dialog = registry ? registry->FindComponent<Dialog>(dialogName) : nullptr;
    if (!dialog || std::ranges::count(DialogList, dialog, &Ref<Dialog>::Get) > 0) return;

    // Listed first, because it may close again before it has finished opening.
    DialogList.emplace_back(dialog);
    // Holds a Ref, so that a dialog closing after the manager has gone does nothing here.
    const auto close = [self = Ref<UIManager>(this)](Dialog& closed) {
        if (self) self->CloseDialog(closed);
    };
    dialog->OpenDialog(close, std::move(yes), std::move(no), objects);
}

void UIManager::CloseDialog(Dialog& dialog) {
    // Entries whose dialog has been destroyed are dropped as well.
    std::erase_if(DialogList, [&](const Ref<Dialog>& open) { return !open || open == &dialog; });
}

Dialog* UIManager::TopDialog() const {
    // Searches from the newest entry and passes over those whose dialog is gone.
    const auto top =
        std::ranges::find_if(DialogList.rbegin(), DialogList.rend(), &Ref<Dialog>::Get);
    return top == DialogList.rend() ? nullptr : top->Get();
}

void UIManager::Toast(std::string_view contents, float time) {
    if (!ToastDialogObject) ToastDialogObject = ToastDialog::Create(Object());
    if (ToastDialogObject) ToastDialogObject->Init(contents, time);
}

}  // namespace kestrova
