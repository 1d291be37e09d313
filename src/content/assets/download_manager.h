#pragma once

#include <deque>
#include <optional>
#include <string>

#include "content/assets/asset_base.h"
#include "framework/core/singleton.h"

namespace kestrova {

/// The one download queue: an entry at a time is fetched, unpacked, checked and reported.
///
/// Only the workers run on other threads, so the queue needs no lock. A cancelled entry keeps the
/// lane until its worker has ended, and so never meets its own next turn.
class DownLoadManager final : public SingletonDontDestoryVelmor<DownLoadManager> {
public:
    using ErrorCode = DownloadError;

    /// The content server's base address, ending in "/". Set it before the asset list is read.
    static inline std::string DownLoadUri;

    static void SetScreenNeverSleep(bool enable);

    void OnFrame() override;

    /// The running download goes back to the head of the queue, and starts over a second after the
    /// application returns.
    void OnPause(bool paused) override;
    void OnDestroy() override;

    /// Leaves a running entry alone, and moves a waiting one only when `isFirst`.
    void DownLoad(AssetBase& entry, bool isFirst);

    /// By name. A running entry reports its end; a waiting one just leaves.
    void CancelDownload(std::string_view identifer);

    /// No reports follow.
    void CancelAllDownload();
    void PauseDownload();
    void PauseStartDownload() { isDownload = true; }

    bool IsIdle() const { return !running_ && mWaitOrder.empty(); }

    /// The longest silence of the server, in milliseconds.
    int timeOut = FileDownLoad::defaultTimeOut;

private:
    Routine Fetch(AssetBase* entry);
    void Finish();

    /// The running entry, unless it has been cancelled.
    AssetBase* Wanted() const { return running_ && !running_->Cancelled ? running_ : nullptr; }

    std::deque<AssetBase*> mWaitOrder;
    AssetBase* running_ = nullptr;

    /// Who hears how a cancelled turn ended; the entry may have been asked for again by then.
    AssetBase::Callback cancelledReport_;
    bool isDownload = true;
    bool isForcus = true;
    double startTime = 0;
};

}  // namespace kestrova
