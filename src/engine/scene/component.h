#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/description.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class SceneObject;
struct ComponentType;

/// The steps that recur, each with a list of the components that take it.
enum class Step : std::uint8_t { Fixed, Frame, Late };
inline constexpr std::size_t kStepCount = 3;

/// One behaviour of a `SceneObject`, which owns it.
///
/// A component runs while it is enabled and its object is live. It needs a default constructor that
/// touches nothing else, for it may be part of a dormant template; set-up belongs in `OnWake`. A
/// clone gets only the fields that the type describes.
class Component : public Tracked {
public:
    /// Once, when the object is first live, even if this component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}

    /// Once, after it first runs and before any of its recurring steps.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}

    /// In the order in which components began to run. One that begins in mid-frame takes its first
    /// frame step in the next frame, so it never sees the input that brought it up.
    virtual void OnFrame() {}

    /// After all frame steps, routines and animation.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}

    /// Only if it woke. `Ref`s to it still hold during this step.
    virtual void OnDestroy() {}

    /// The application's own state; every running component is told.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}

    SceneObject& Object() const { return *object_; }
    const ComponentType& Type() const { return *type_; }

    /// This component as its own class, which is what the operations of its `TypeInfo` take.
    void* Self() const { return const_cast<void*>(dynamic_cast<const void*>(this)); }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return running_; }

    /// Later in this frame, before it is drawn.
    void Destroy();
    void DestroyNow();

    /// Runs `routine` up to its first wait. It ends early when this component is destroyed or its
    /// object stops being live; on an object that is not live it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Makes a call after some game time, live or not, unless this component is destroyed first.
    /// Without `call`, `name` is a described method.
    void CallLater(std::string name, double seconds, std::function<void()> call = {});
    void CancelCalls(std::string_view name);
    void CancelCalls();
    bool IsCallPending(std::string_view name) const;

    /// Calls a described method; false when there is none of that name.
    bool Call(std::string_view method, const Argument& argument = {});

private:
    friend class Scene;
    friend class SceneObject;
    friend class StepList;

    /// Takes the steps that lead from the state it is in to the one it should be in.
    void Settle();

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::array<std::uint32_t, kStepCount> stepSlots_{};
    bool enabled_ = true;
    bool woken_ = false;
    bool waking_ = false;
    bool started_ = false;
    bool running_ = false;
    bool dying_ = false;
    bool hasScheduled_ = false;
};

}  // namespace engine
