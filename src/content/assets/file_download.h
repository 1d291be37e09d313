#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/transfer/worker.h"

namespace kestrova {

/// One download to one file, on a worker thread. All its operations are for the main thread.
class FileDownLoad {
public:
    static constexpr int defaultTimeOut = 30'000;

    /// `timeout` is the longest silence of the server, in milliseconds. Ignored while one is
    /// running.
    void DownLoadFile(std::string serverUrl, std::filesystem::path localPath,
                      int timeout = defaultTimeOut);

    /// Call once a frame: completion is noticed, and reported, here.
    void Poll();

    /// The download still counts as running until its worker has let go of the file.
    void CancelDownLoad();

    bool IsDownLoading() const { return downLoadWorker.has_value(); }

    /// 0..1 in whole percents; 0 when the server has announced no length.
    float Progress() const;

    /// As announced, or -1.
    std::int64_t Size() const { return size_; }

    /// Empty unless the last download failed or was cancelled.
    const std::string& Error() const { return error_; }

    std::function<void()> DownLoadResult;

private:
    std::atomic<std::int64_t> size_ = -1;
    std::atomic<std::int64_t> received_ = 0;
    std::string error_;
    bool isCancelled_ = false;
    std::optional<engine::Worker> downLoadWorker;
};

}  // namespace kestrova
