/*
 * Leads a component from waking through running to its destruction. Callers change a flag, and
 * Settle compares the flags with running_ and calls the hooks that are due. Routines and delayed
 * calls are kept by the scene's scheduler, which hasScheduled_ spares from pointless requests to
 * stop them.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before waking, only the flag is kept; Settle reads it later.
    if (woken_) Settle();
}

void Component::Settle() {
    if (!woken_ && !dying_ && object_->IsLive()) {
        // Both flags are set before the hook, so a SetEnabled inside OnWake neither wakes it twice
        // nor starts it running. Disabling itself there means OnEnable is not called.
        woken_ = waking_ = true;
        OnWake();
        waking_ = false;
    }
    // Being disabled does not stop routines; only an object that is no longer live does.
    if (hasScheduled_ && !object_->IsLive()) StopRoutines();

    const bool shouldRun = woken_ && !waking_ && !dying_ && enabled_ && object_->IsLive();
    if (shouldRun == running_) return;
    // Set before the hooks, so that a SetEnabled(false) inside OnEnable is seen as a change and
    // leaves again.
    running_ = shouldRun;
    if (running_) {
        Scene::Get().Join(*this);
        OnEnable();
    } else {
        Scene::Get().Leave(*this);
        OnDisable();
    }
}

void Component::Destroy() {
    Scene::Get().doomedComponents_.emplace_back(this);
}

void Component::DestroyNow() {
    if (dying_) return;
    // Makes Settle stop a running component, so OnDisable comes before OnDestroy, and ends
    // repeated calls from either hook.
    dying_ = true;
    Settle();
    if (woken_) OnDestroy();
    // After the hooks, to drop what they scheduled as well.
    StopRoutines();
    CancelCalls();
    EndLifetime();
    Scene::Get().Bury(object_->Release(*this));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroyed() || !object_->IsLive()) {
        Log::Warning("{} cannot start a routine while it is inactive", object_->Path());
        return {};
    }
    hasScheduled_ = true;
    return Scene::Get().scheduler_.Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (hasScheduled_) Scene::Get().scheduler_.StopRoutines(*this);
}

void Component::CallLater(std::string name, double seconds, std::function<void()> call) {
    if (IsDestroyed()) return;
    if (!call) {
        // The method is looked up when the call falls due, so a wrong name is logged only then.
        call = [this, name] {
            if (!Call(name)) Log::Error("{} has no method \"{}\" to call", object_->Path(), name);
        };
    }
    hasScheduled_ = true;
    Scene::Get().scheduler_.CallLater(*this, std::move(name), seconds, std::move(call));
}

void Component::CancelCalls(std::string_view name) {
    if (hasScheduled_) Scene::Get().scheduler_.CancelCalls(*this, name);
}

void Component::CancelCalls() {
    if (hasScheduled_) Scene::Get().scheduler_.CancelCalls(*this, std::nullopt);
}

bool Component::IsCallPending(std::string_view name) const {
    return Scene::Get().scheduler_.IsCallPending(*this, name);
}

bool Component::Call(std::string_view method, const Argument& argument) {
    const MethodInfo* info = type_->info.FindMethod(method);
    if (info && !info->call(Self(), argument)) {
        Log::Error("{}: \"{}\" takes another kind of argument", object_->Path(), method);
    }
    // True even if the argument did not fit; that is only logged.
    return info != nullptr;
}

}  // namespace engine
