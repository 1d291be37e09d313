/*
 * Runs one download at a time from a queue of borrowed entries. `OnFrame` takes the head and
 * starts `Fetch`, which polls the transfer and then the unpacking once a frame, and `Finish` frees
 * the lane and reports. Cancelling only marks the running entry and tells its workers to stop; the
 * lane stays taken until `Fetch` reaches `Finish`.
 */
#include "content/assets/download_manager.h"

#include "engine/core/time.h"
#include "framework/core/screen_metrics.h"

namespace kestrova {
namespace {

constexpr double kRestartSeconds = 1;

}  // namespace

void DownLoadManager::SetScreenNeverSleep(bool enable) {
    KeepScreenAwake(enable);
}

void DownLoadManager::DownLoad(AssetBase& entry, bool isFirst) {
    // A cancelled entry is no longer wanted, so asking for it again queues a fresh turn. For one
    // still wanted, the new callbacks are already stored and will be used.
    if (Wanted() && Wanted()->Name == entry.Name) return;

    const auto waiting = std::ranges::find(mWaitOrder, entry.Name, &AssetBase::Name);
    if (waiting == mWaitOrder.end()) {
        mWaitOrder.insert(isFirst ? mWaitOrder.begin() : mWaitOrder.end(), &entry);
    } else if (isFirst) {
        // Moves one entry and keeps the order of the rest: A, B, C with C wanted first becomes C,
        // A, B.
        std::rotate(mWaitOrder.begin(), waiting, waiting + 1);
    }
}

void DownLoadManager::OnFrame() {
    if (running_ || mWaitOrder.empty() || !isDownload || engine::Time::Get().RealNow() <= startTime)
        return;
    running_ = mWaitOrder.front();
    mWaitOrder.pop_front();
    StartRoutine(Fetch(running_));
}

Routine DownLoadManager::Fetch(AssetBase* entry) {
    entry->OnStartDownLoad(timeOut);
    while (entry->FileDownLoader->IsDownLoading()) {
        co_await engine::NextFrame();
        entry->FileDownLoader->Poll();
    }

    // A cancelled or failed transfer skips unpacking and goes straight to `Finish`.
    if (Wanted() && entry->FileDownLoader->Error().empty() && entry->IsZipFile())
        entry->StartDecompress();
    while (entry->fileDecompress) {
        co_await engine::NextFrame();
        entry->fileDecompress->Poll();
    }
    Finish();
}

void DownLoadManager::Finish() {
    const AssetBase::Callback report =
        Wanted() ? running_->OnFinish : std::exchange(cancelledReport_, {});
    // The lane is freed before the report runs, so a finish callback can queue the same entry
    // again.
    std::exchange(running_, nullptr)->OnFinishDownLoad(report);
}

void DownLoadManager::CancelDownload(std::string_view identifer) {
    if (identifer.empty()) return;
    std::erase_if(mWaitOrder,
                  [identifer](const AssetBase* entry) { return entry->Name == identifer; });
    if (!Wanted() || running_->Name != identifer) return;
    // Saved now because a new request may replace `OnFinish` before this turn has ended.
    cancelledReport_ = running_->OnFinish;
    running_->Cancel();
}

void DownLoadManager::CancelAllDownload() {
    mWaitOrder.clear();
    cancelledReport_ = {};
    if (running_) running_->Cancel();
}

void DownLoadManager::PauseDownload() {
    if (!Wanted()) return;
    cancelledReport_ = running_->OnFinish;
    running_->PauseCancel();
    // Queued while still running; `OnFrame` does not start it again until `running_` is empty.
    mWaitOrder.push_front(running_);
}

void DownLoadManager::OnPause(bool paused) {
    // Lets only real changes through: a second pause in a row would otherwise act twice.
    if (paused != isForcus) return;
    isForcus = isDownload = !paused;
    if (paused) {
        PauseDownload();
    } else {
        startTime = engine::Time::Get().RealNow() + kRestartSeconds;
    }
}

void DownLoadManager::OnDestroy() {
    SingletonDontDestoryVelmor::OnDestroy();
    CancelAllDownload();

    // There are no more frames in which to wait, so this waits for the worker here.
    if (running_) Finish();
}

}  // namespace kestrova
