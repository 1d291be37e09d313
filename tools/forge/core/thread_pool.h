#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/service.h"

namespace forge {

/// The one set of threads that jobs, and the loops inside jobs, share. Use it by `ParallelFor`.
class ThreadPool final : public engine::Service<ThreadPool> {
public:
    /// `threadCount` includes the thread that calls `Run`.
    explicit ThreadPool(int threadCount);
    ~ThreadPool();

    void Run(std::size_t count, const std::function<void(std::size_t)>& body);

private:
    struct Loop;

    void Serve();
    void RunOneStep(Loop& loop, std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Loop*> open_;  // Loops with steps that nobody has taken, oldest first.
    std::size_t loopsStarted_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

/// Calls `body` for 0..count-1 on the pool, or in order when there is none. Calls may nest.
///
/// Give each step real work (a row, not a pixel) and let it write only to its own slot, so that
/// the result does not depend on timing. If steps throw, the lowest one's exception is rethrown.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body);

}  // namespace forge
