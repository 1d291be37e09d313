#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineTask;

/// The places in a frame at which routines go on.
enum class RoutinePhase { FixedStep, Frame, EndOfFrame };

/// The plain waits. Each of the first three lasts until the next frame at least.
struct NextFrame {};

struct Seconds {
    explicit Seconds(double gameSeconds) : length(gameSeconds) {}
    double length;
};

struct RealSeconds {
    explicit RealSeconds(double realSeconds) : length(realSeconds) {}
    double length;
};

/// After the late steps of this frame.
struct EndOfFrame {};
struct NextFixedStep {};

/// Names a started routine without owning it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> task_;
};

/// A function that can wait. It does nothing until a component starts it or a routine awaits it.
///
/// A routine may await a plain wait, another `Routine`, which then runs as part of it, or the
/// `RoutineHandle` of one that was started elsewhere. The last two must be named in a local first:
/// g++ 12 frees some temporaries of an awaited expression twice. For the same reason, wait for a
/// condition with `while (!ready) co_await NextFrame();`.
///
/// Take parameters by value: a reference is left dangling by the first wait.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Leaves the coroutine for `next`, or, without one, returns to whoever resumed it.
    struct Switch {
        bool skip = false;
        std::coroutine_handle<> next;

        bool await_ready() const noexcept { return skip; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
            return next ? next : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    class promise_type {
    public:
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Switch final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception() { throw; }

        Switch await_transform(NextFrame);
        Switch await_transform(Seconds wait);
        Switch await_transform(RealSeconds wait);
        Switch await_transform(EndOfFrame);
        Switch await_transform(NextFixedStep);
        Switch await_transform(Routine& inner);
        Switch await_transform(const RoutineHandle& other);
        Switch await_transform(RoutineHandle&&) = delete;

        /// The task that this runs in, and the routine that awaits this one, if any.
        RoutineTask* task = nullptr;
        Handle outer;

    private:
        Switch WaitFor(RoutinePhase phase);
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend struct RoutineTask;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace engine
