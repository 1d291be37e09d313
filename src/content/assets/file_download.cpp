/*
 * Fetches one file on a worker while the main thread watches its progress. DownLoadFile clears the
 * last outcome and starts the worker, and Poll later takes over its error text. DownLoadResult is
 * called after success, failure and cancellation alike, so the receiver has to look at Error.
 */
#include "content/assets/file_download.h"

#include "engine/core/log.h"
#include "engine/transfer/http.h"

namespace kestrova {

void FileDownLoad::DownLoadFile(std::string serverUrl, std::filesystem::path localPath,
                                int timeout) {
    if (IsDownLoading()) return;
    size_ = -1;
    received_ = 0;
    error_.clear();
    isCancelled_ = false;

    engine::HttpRequest request{std::move(serverUrl), std::move(localPath),
                                std::chrono::milliseconds(timeout)};
    // The worker writes these while the main thread reads them, hence the atomic fields.
    request.onProgress = [this](std::int64_t received, std::int64_t announced) {
        size_ = announced;
        received_ = received;
    };
    downLoadWorker.emplace(
        [request](const std::stop_token& stop) { engine::HttpGet(request, stop); });
}

void FileDownLoad::Poll() {
    if (!downLoadWorker || !downLoadWorker->IsDone()) return;
    error_ = downLoadWorker->Error();
    // Reset before the report, so that DownLoadResult can start the next download at once.
    downLoadWorker.reset();

    if (!error_.empty()) engine::Log::Info("{}", error_);
    engine::Log::Info("DownLoad Ok!!!!");
    if (DownLoadResult) DownLoadResult();
}

void FileDownLoad::CancelDownLoad() {
    isCancelled_ = true;
    if (downLoadWorker) downLoadWorker->Cancel();
}

float FileDownLoad::Progress() const {
    // One read serves both the zero check and the division, as the worker may change the field
    // between them.
    const std::int64_t size = size_;
    if (isCancelled_ || size <= 0) return 0;
    // Whole-number division drops the rest: 1,999 of 3,000 bytes give 66, and so 0.66.
    const std::int64_t percent = received_ * 100 / size;
    return static_cast<float>(percent) / 100;
}

}  // namespace kestrova
