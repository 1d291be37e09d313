/*
 * Runs one unpacking job on a worker: Decompress starts it, Cancel asks it to stop, and Poll
 * reports its end once, with a cancelled run counted as not ok.
 */
#include "content/assets/file_decompress.h"

#include "engine/core/log.h"

namespace kestrova {

void FileDecompress::Decompress() {
    isOk = true;
    compressWorker.emplace([this](const std::stop_token& stop) {
        engine::UnpackLzma(srcFileName, destFileName, stop);
    });
}

void FileDecompress::Poll() {
    if (!compressWorker || !compressWorker->IsDone()) return;
    const std::string error = compressWorker->Error();
    compressWorker.reset();

    // A cancelled run is no fault, but it is no success either.
    if (isOk && !error.empty()) engine::Log::Info("Decompress Erro!{}", error);
    engine::Log::Info("DecompressFinish");
    // The call goes through a copy, which outlives this object if the report destroys it.
    if (const auto finish = Finish) finish(isOk && error.empty());
}

void FileDecompress::Cancel() {
    if (!compressWorker) return;
    isOk = false;
    compressWorker->Cancel();
}

}  // namespace kestrova
