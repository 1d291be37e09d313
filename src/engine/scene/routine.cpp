/*
 * Runs a chain of nested coroutines as one task. Each `co_await` passes through `await_transform`,
 * which notes in the task what to wait for and returns a `Switch` that goes straight on, enters
 * another coroutine or falls back to `Resume`. The task's `innermost` is the coroutine that
 * `Resume` continues, once `IsDue` finds the wait over.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"
#include "engine/scene/routine_task.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && !task->isOver;
}

void RoutineHandle::Stop() const {
    if (const auto task = task_.lock()) task->Stop();
}

Routine::Switch Routine::promise_type::final_suspend() noexcept {
    // The end of the outermost routine ends the task. An inner one hands control straight back to
    // its awaiter, without a wait, unless the task was stopped meanwhile.
    if (!outer) task->isOver = true;
    if (task->isOver) return {};
    task->innermost = outer;
    return {.next = outer};
}

Routine::Switch Routine::promise_type::WaitFor(RoutinePhase phase) {
    // Replaces the whole wait, so no earlier time or handle lingers. The frame limit below keeps
    // even `Seconds(0)` from going on within the same frame.
    task->wait = {.phase = phase};
    if (phase == RoutinePhase::Frame) task->wait.frame = Time::Get().Frame() + 1;
    return {};
}

Routine::Switch Routine::promise_type::await_transform(NextFrame) {
    return WaitFor(RoutinePhase::Frame);
}

Routine::Switch Routine::promise_type::await_transform(Seconds wait) {
    WaitFor(RoutinePhase::Frame);
    task->wait.gameTime = Time::Get().Now() + wait.length;
    return {};
}

Routine::Switch Routine::promise_type::await_transform(RealSeconds wait) {
    WaitFor(RoutinePhase::Frame);
    task->wait.realTime = Time::Get().RealNow() + wait.length;
    return {};
}

Routine::Switch Routine::promise_type::await_transform(EndOfFrame) {
    return WaitFor(RoutinePhase::EndOfFrame);
}

Routine::Switch Routine::promise_type::await_transform(NextFixedStep) {
    return WaitFor(RoutinePhase::FixedStep);
}

Routine::Switch Routine::promise_type::await_transform(Routine& inner) {
    // After a stop from inside, suspending returns to `Resume`, which then frees the chain.
    if (task->isOver) return {};
    if (!inner.handle_ || inner.handle_.done()) return {.skip = true};
    inner.handle_.promise().task = task;
    inner.handle_.promise().outer = Handle::from_promise(*this);
    task->innermost = inner.handle_;
    return {.next = inner.handle_};
}

Routine::Switch Routine::promise_type::await_transform(const RoutineHandle& other) {
    // The new wait has phase `Frame` and frame 0, so it lasts only until a frame pass finds the
    // other routine over.
    task->wait = {.other = other};
    return {.skip = !task->isOver && !other.IsRunning()};
}

// The routine must not be empty, and `outermost` has to be declared before `innermost`, which
// reads its handle.
RoutineTask::RoutineTask(const Component& startedBy, Routine routine)
    : owner(&startedBy), outermost(std::move(routine)), innermost(outermost->handle_) {
    // The promise keeps a plain pointer, so the task must stay at this address.
    innermost.promise().task = this;
}

bool RoutineTask::IsDue(RoutinePhase phase) const {
    const Time& time = Time::Get();
    return !isOver && wait.phase == phase && time.Frame() >= wait.frame &&
           time.Now() >= wait.gameTime && time.RealNow() >= wait.realTime &&
           !wait.other.IsRunning();
}

void RoutineTask::Resume() {
    // Destroying a coroutine while it runs is undefined, so under this flag `Stop` only marks the
    // task.
    isResuming = true;
    innermost.resume();
    isResuming = false;
    // Inner routines are locals of those that await them, so this frees the whole chain.
    if (isOver) outermost.reset();
}

void RoutineTask::Stop() {
    isOver = true;
    if (!isResuming) outermost.reset();
}

}  // namespace engine
