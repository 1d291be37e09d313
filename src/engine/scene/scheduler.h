#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

class Component;

/// Keeps the routines and delayed calls of all components. Components reach it through their own
/// operations, and take theirs away before they go.
class Scheduler {
public:
    /// Runs the routine up to its first wait.
    RoutineHandle Start(const Component& owner, Routine routine);
    void StopRoutines(const Component& owner);

    /// Resumes, in the order in which they were started, the routines that are due.
    void ResumeRoutines(RoutinePhase phase);

    void CallLater(const Component& owner, std::string name, double seconds,
                   std::function<void()> call);

    /// Without a name, all of the owner's.
    void CancelCalls(const Component& owner, std::optional<std::string_view> name);
    bool IsCallPending(const Component& owner, std::string_view name) const;

    /// Makes the calls that are due, earliest first. Those that they ask for wait for the next
    /// frame.
    void MakeDueCalls();

private:
    struct DelayedCall {
        const Component* owner;
        std::string name;
        double due;
        std::uint64_t serial;
        std::function<void()> call;
    };

    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    std::vector<DelayedCall> calls_;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace engine
