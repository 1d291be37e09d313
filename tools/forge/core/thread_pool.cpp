#include "forge/core/thread_pool.h"

#include <exception>

namespace forge {

struct ThreadPool::Loop {
    const std::function<void(std::size_t)>& body;
    std::size_t count = 0;
    std::size_t order = 0;
    std::size_t taken = 0;
    std::size_t finished = 0;
    std::exception_ptr failure = nullptr;
    std::size_t failedStep = 0;
};

ThreadPool::ThreadPool(int threadCount) {
    for (int i = 1; i < threadCount; ++i) threads_.emplace_back([this] { Serve(); });
}

ThreadPool::~ThreadPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void ThreadPool::Run(std::size_t count, const std::function<void(std::size_t)>& body) {
    if (count == 0) return;
    Loop loop{body, count};
    std::unique_lock lock(mutex_);
    loop.order = ++loopsStarted_;
    open_.push_back(&loop);
    changed_.notify_all();

    // The caller works too, so nested loops finish even when every other thread is busy. While its
    // last steps run elsewhere it helps with newer loops, which may be what those steps wait for.
    while (loop.taken < count) RunOneStep(loop, lock);
    while (loop.finished < count) {
        if (!open_.empty() && open_.back()->order > loop.order) {
            RunOneStep(*open_.back(), lock);
        } else {
            changed_.wait(lock);
        }
    }
    if (loop.failure) std::rethrow_exception(loop.failure);
}

void ThreadPool::Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !open_.empty(); });
        if (stopping_) return;
        // The newest loop first: finishing a job frees its memory before another starts.
        RunOneStep(*open_.back(), lock);
    }
}

void ThreadPool::RunOneStep(Loop& loop, std::unique_lock<std::mutex>& lock) {
    const std::size_t step = loop.taken++;
    if (loop.taken == loop.count) std::erase(open_, &loop);

    lock.unlock();
    std::exception_ptr failure;
    try {
        loop.body(step);
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();

    if (failure && (!loop.failure || step < loop.failedStep)) {
        loop.failure = failure;
        loop.failedStep = step;
    }
    if (++loop.finished == loop.count) changed_.notify_all();
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body) {
    if (ThreadPool::Exists()) {
        ThreadPool::Get().Run(count, body);
    } else {
        for (std::size_t step = 0; step < count; ++step) body(step);
    }
}

}  // namespace forge
