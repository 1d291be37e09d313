#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace engine {

/// No download, packed or unpacked, may be larger than this.
inline constexpr std::int64_t kTransferCeiling = std::int64_t{256} << 20;

class TransferError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One job on a thread of its own, which the main thread looks in on. Destroying the worker stops
/// the job and waits for it.
class Worker {
public:
    /// The job fails by throwing.
    explicit Worker(std::function<void(const std::stop_token&)> job)
        : thread_([this, job = std::move(job)](const std::stop_token& stop) {
              try {
                  job(stop);
              } catch (const std::exception& error) {
                  error_ = error.what();
              }
              isDone_ = true;
          }) {}

    bool IsDone() const { return isDone_; }
    void Cancel() { thread_.request_stop(); }

    /// Empty until it is done, and after a success.
    std::string Error() const { return isDone_ ? error_ : ""; }

private:
    std::string error_;
    std::atomic<bool> isDone_ = false;

    /// Last, so that it starts after the other members and is joined before they go.
    std::jthread thread_;
};

}  // namespace engine
