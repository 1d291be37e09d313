#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/transfer/lzma_file.h"

namespace kestrova {

/// Unpacks one LZMA file on a worker thread. All its operations are for the main thread.
class FileDecompress {
public:
    FileDecompress(std::filesystem::path srcFile, std::filesystem::path destFile,
                   std::function<void(bool ok)> onFinish = {})
        : srcFileName(std::move(srcFile)),
          destFileName(std::move(destFile)),
          Finish(std::move(onFinish)) {}

    void Decompress();

    /// Call once a frame: completion is noticed, and reported, here. The report may destroy this.
    void Poll();
    void Cancel();

private:
    std::filesystem::path srcFileName;
    std::filesystem::path destFileName;
    std::function<void(bool)> Finish;
    bool isOk = true;
    std::optional<engine::Worker> compressWorker;
};

/// Packs a file for the content server, on the calling thread.
struct FileCompress {
    /// Throws `engine::TransferError`.
    void CompressFileLZMA() const { engine::PackLzma(srcFileName, destFileName); }

    std::filesystem::path srcFileName;
    std::filesystem::path destFileName;
};

}  // namespace kestrova
