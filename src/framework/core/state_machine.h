#pragma once

#include <cassert>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/core/arguments.h"

namespace kestrova {

/// A state's place in its machine's table: a number, or a value of the owner's enumeration.
struct StateId {
    static constexpr int kNone = -1;

    constexpr StateId(int number) : value(number) {}

    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr StateId(Enum state) : value(static_cast<int>(state)) {}

    constexpr bool operator==(const StateId&) const = default;

    int value;
};

template <class T>
class StateMachine;

/// One state of a `T`. It may switch its machine from any of its steps but `Exit`.
template <class T>
class FSMState {
public:
    explicit FSMState(T& owner) : owner_(owner) {}
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;
    virtual ~FSMState() = default;

    /// A switch calls one of the two, by whether it carries a list.
    virtual void Enter(StateId /*previous*/) {}
    virtual void Enter(StateId /*previous*/, const Arguments& /*list*/) {}
    virtual void Exit(StateId /*next*/) {}
    virtual void Update() {}
    virtual void Notify(int /*messageID*/, const Arguments& /*messageParams*/) {}

    T& BaseObject() const { return owner_; }
    StateMachine<T>& Machine() const { return *machine_; }

    void SetState(StateId newId) { machine_->SetState(newId); }
    void SetState(StateId newId, const Arguments& list) { machine_->SetState(newId, list); }

private:
    friend class StateMachine<T>;

    T& owner_;
    StateMachine<T>* machine_ = nullptr;
};

/// Drives one owner through a fixed table of states, which it owns. Switches happen at once.
template <class T>
class StateMachine {
public:
    StateMachine(T& owner, int numState) : mObject(owner), mStateType(numState) {}
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    T& BaseObject() const { return mObject; }
    StateId CurrentStateId() const { return mCurrentId; }

    /// Null before the first switch, after `Stop`, and in an empty slot.
    FSMState<T>* CurrentState() const {
        return mCurrentId.value < 0 ? nullptr : mStateType[mCurrentId.value].get();
    }

    void AddState(std::unique_ptr<FSMState<T>> state, StateId id) {
        state->machine_ = this;
        mStateType.at(id.value) = std::move(state);
    }

    /// Switching to the current state leaves it and enters it again.
    void SetState(StateId newId) {
        const StateId previous = Leave(newId);
        if (auto* state = CurrentState()) state->Enter(previous);
    }

    void SetState(StateId newId, const Arguments& list) {
        const StateId previous = Leave(newId);
        if (auto* state = CurrentState()) state->Enter(previous, list);
    }

    void Stop() { Leave(StateId::kNone); }

    void Update() {
        if (auto* state = CurrentState()) state->Update();
    }

    void Notify(int messageID, const Arguments& messageParams = {}) {
        if (auto* state = CurrentState()) state->Notify(messageID, messageParams);
    }

private:
    StateId Leave(StateId next) {
        assert(next.value < std::ssize(mStateType));
        const StateId previous = mCurrentId;
        if (auto* state = CurrentState()) state->Exit(next);
        mCurrentId = next;
        return previous;
    }

    T& mObject;
    StateId mCurrentId = StateId::kNone;
    std::vector<std::unique_ptr<FSMState<T>>> mStateType;
};

}  // namespace kestrova
