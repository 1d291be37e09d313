#pragma once

#include <functional>
#include <string>

#include "framework/core/arguments.h"
#include "framework/core/singleton.h"

namespace kestrova {

/// Runs the routines of screen transitions, which must not end when a panel is hidden.
class Handler final : public SingletonDontDestoryVelmor<Handler> {};

/// One screen, as the `UIManager` that owns it sees it.
///
/// Each of the four steps is given the other state of the switch, which is null for a scene's first
/// screen, and two callbacks that may be empty.
class UIState : public engine::Tracked {
public:
    enum class StateType { PUSH, DELETS };
    using Callback = std::function<void()>;

    /// Also the name of its panel's object.
    virtual std::string Key() const = 0;

    virtual void Exit(UIState* state, Callback onStart, Callback onFinsih,
                      const Arguments& objects) = 0;
    virtual void Enter(UIState* state, Callback onStart, Callback onFinsih,
                       const Arguments& objects) = 0;
    virtual void Resume(UIState* state, Callback onStart, Callback onFinsih,
                        const Arguments& objects) = 0;
    virtual void Suspend(UIState* state, Callback onStart, Callback onFinsih,
                         const Arguments& objects) = 0;

    /// Ends the step under way without finishing the switch, for a scene that is going.
    virtual void AbandonStep() {}

    virtual void SendMyMessage(const Arguments& /*objects*/) {}
    virtual void Reset(bool /*isEnable*/) {}

    /// False while one of its steps runs and while its panel holds it. No switch happens then.
    bool Enable() const { return !isStepping_ && !isHeld_; }

    /// For a panel that holds its screen. The hold outlasts the step during which it began.
    void SetEnable(bool isEnable) { isHeld_ = !isEnable; }
    bool IsStepping() const { return isStepping_; }

    /// The state to go back to.
    Ref<UIState> PreState;

    /// Free for a subclass to use.
    Ref<UIState> NextState;
    StateType stateType = StateType::DELETS;

    /// Seconds that an animated state gives its panel to leave.
    float animTime = 0.3f;

protected:
    void BeginStep(const Callback& onStart);
    void EndStep(const Callback& onFinsih);

    /// Remembers where the player came from, unless that would make going back a circle.
    void CameFrom(UIState* state);

private:
    bool isStepping_ = false;
    bool isHeld_ = false;
};

/// A screen whose steps are over when they return.
class UINormalState : public UIState {
public:
    void Exit(UIState* state, Callback onStart, Callback onFinsih, const Arguments& objects) final;
    void Enter(UIState* state, Callback onStart, Callback onFinsih, const Arguments& objects) final;
    void Resume(UIState* state, Callback onStart, Callback onFinsih,
                const Arguments& objects) final;
    void Suspend(UIState* state, Callback onStart, Callback onFinsih,
                 const Arguments& objects) final;

protected:
    virtual void Enter(UIState* state, const Arguments& objects) = 0;
    virtual void Exit(UIState* state, const Arguments& objects) = 0;
    virtual void Resume(UIState* state, const Arguments& objects) = 0;
    virtual void Suspend(UIState* state, const Arguments& objects) = 0;
};

/// A screen whose steps are routines, so that its panel can animate out before the next comes in.
class UICoroutineState : public UIState {
public:
    void AbandonStep() final { step_.Stop(); }

    void Exit(UIState* state, Callback onStart, Callback onFinsih, const Arguments& objects) final;
    void Enter(UIState* state, Callback onStart, Callback onFinsih, const Arguments& objects) final;
    void Resume(UIState* state, Callback onStart, Callback onFinsih,
                const Arguments& objects) final;
    void Suspend(UIState* state, Callback onStart, Callback onFinsih,
                 const Arguments& objects) final;

protected:
    virtual Routine Enter(UIState* state, Arguments objects) = 0;
    virtual Routine Exit(UIState* state, Arguments objects) = 0;
    virtual Routine Resume(UIState* state, Arguments objects) = 0;
    virtual Routine Suspend(UIState* state, Arguments objects) = 0;

private:
    void Start(Routine hook, Callback onFinsih);
    Routine Run(Routine hook, Callback onFinsih);

    engine::RoutineHandle step_;
};

}  // namespace kestrova
