/*
 * Runs routines and delayed calls for components, each entry remembering its owner so that it can
 * be stopped or cancelled. Routines stay in the order of their start and are resumed by phase;
 * calls are kept sorted by due time and are made from the front. Both loops allow the code they
 * run to add more entries.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/routine_task.h"

namespace engine {

RoutineHandle Scheduler::Start(const Component& owner, Routine routine) {
    const auto task = std::make_shared<RoutineTask>(owner, std::move(routine));
    tasks_.push_back(task);
    // Listed before it runs, so that `StopRoutines` finds it even when called from its own first
    // step.
    task->Resume();
    return RoutineHandle(task);
}

void Scheduler::StopRoutines(const Component& owner) {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        if (tasks_[i]->owner == &owner) tasks_[i]->Stop();
    }
}

void Scheduler::ResumeRoutines(RoutinePhase phase) {
    // By index: a routine may start others, and those have had their turn.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        if (tasks_[i]->IsDue(phase)) tasks_[i]->Resume();
    }
    std::erase_if(tasks_, [](const auto& task) { return task->isOver; });
}

void Scheduler::CallLater(const Component& owner, std::string name, double seconds,
                          std::function<void()> call) {
    const double due = Time::Get().Now() + std::max(0.0, seconds);
    // Behind any call due at the same moment, so that equals are made in the order of asking.
    calls_.insert(std::ranges::upper_bound(calls_, due, {}, &DelayedCall::due),
                  {&owner, std::move(name), due, nextSerial_++, std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner, std::optional<std::string_view> name) {
    std::erase_if(calls_, [&](const DelayedCall& pending) {
        return pending.owner == &owner && (!name || pending.name == *name);
    });
}

bool Scheduler::IsCallPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls_, [&](const DelayedCall& pending) {
        return pending.owner == &owner && pending.name == name;
    });
}

void Scheduler::MakeDueCalls() {
    const std::uint64_t firstNew = nextSerial_;
    const double now = Time::Get().Now();
    while (!calls_.empty() && calls_.front().due <= now && calls_.front().serial < firstNew) {
        // Taken out first, since the call may itself add or cancel calls and so shift the list.
        const std::function<void()> call = std::move(calls_.front().call);
        calls_.erase(calls_.begin());
        call();
    }
}

}  // namespace engine
