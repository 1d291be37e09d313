/*
 * Carries one asset through its download and keeps its files in order. `DownLoad` only stores the
 * callbacks and queues the entry; `DownLoadManager` then calls `OnStartDownLoad`,
 * `StartDecompress` for a packed file, and `OnFinishDownLoad`, in that order. The content is built
 * up at `DraftPath` and reaches `PathName` by a rename, after the transfer, the unpacking and the
 * checksum have all succeeded.
 */
#include "content/assets/asset_base.h"

#include "content/assets/download_manager.h"
#include "engine/transfer/digest.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;

constexpr float kTransferShare = 0.9f;

void Remove(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

}  // namespace

AssetBase::AssetBase(AssetRow row) : AssetRow(std::move(row)) {
    if (FullName.empty()) Log::Error("Name is Erro!!!!!");
    const fs::path path = engine::ReplaceAll(FullName, "\\", "/");
    // The folder, the extension and the packing mark all go: "Models\deer_zip.ab" becomes
    // "Models/deer_zip.ab", its stem "deer_zip", and the name "deer".
    Name = engine::ReplaceAll(path.stem().string(), CompressFileFlag, "");
}

void AssetBase::DownLoad(Callback start, Callback finish, bool isFirst) {
    OnStart = std::move(start);
    OnFinish = std::move(finish);
    DownLoadManager::Instance()->DownLoad(*this, isFirst);
}

float AssetBase::Progress() const {
    if (IsDownLoaded()) return 1;
    // Half a transfer shows as 0.45. The value stays at 0.9 or below through unpacking and
    // checking, and becomes 1 once the finished file is in place.
    return IsDownLoading() ? kTransferShare * FileDownLoader->Progress() : 0;
}

bool AssetBase::IsZipFile() const {
    return engine::Contains(fs::path(PathTempName).extension().string(), CompressFileFlag);
}

std::optional<std::string> AssetBase::HashOf(const fs::path& file) {
    std::optional<std::string> digest = engine::Md5OfFile(file);
    if (!digest) Log::Info("{}: cannot be read", file.string());
    return digest;
}

bool AssetBase::PassesMd5(const fs::path& file) const {
    // A file that cannot be read has no digest, which equals no `MD5` text, so it fails the test.
    return MD5.empty() || HashOf(file) == MD5;
}

void AssetBase::DeleteLocalFile() const {
    // A packaged asset's path is no file's, and must not be taken for one in the working folder.
    if (!Local && ObjectType == AssetsType::AssetBundles) Remove(PathName);
}

void AssetBase::OnStartDownLoad(int timeOut) {
    FileDownLoader.emplace().DownLoadFile(
        DownLoadName, IsZipFile() ? fs::path(PathTempName) : DraftPath(), timeOut);
    PauseCancelled = false;
    // Runs a copy, so a callback that asks for the download again can replace `OnStart` without
    // destroying the function being run.
    if (const Callback start = OnStart) start(*this);
}

void AssetBase::StartDecompress() {
    std::error_code ignored;
    fs::create_directories(DraftPath().parent_path(), ignored);
    fileDecompress.emplace(PathTempName, DraftPath(), [this](bool isOK) { DecompressFinish(isOK); })
        .Decompress();
}

void AssetBase::DecompressFinish(bool isOK) {
    if (!isOK) ErroCode = DownloadError::Decompress;
    // An empty `fileDecompress` is what ends the second wait in `DownLoadManager::Fetch`.
    fileDecompress.reset();
}

void AssetBase::Cancel() {
    Cancelled = true;
    if (FileDownLoader) FileDownLoader->CancelDownLoad();
    if (fileDecompress) fileDecompress->Cancel();
}

void AssetBase::PauseCancel() {
    PauseCancelled = true;
    Cancel();
}

void AssetBase::OnFinishDownLoad(const Callback& report) {
    // An unpacking error is already recorded and must not be overwritten by the result of the
    // transfer, which did succeed.
    if (ErroCode != DownloadError::Decompress) {
        ErroCode = FileDownLoader->Error().empty() ? DownloadError::OK : DownloadError::Other;
        if (Cancelled) ErroCode = DownloadError::Canceled;
    }
    // Both workers go before the report, because `IsDownLoading` is true while `FileDownLoader`
    // exists and a bundle would then deny being downloaded.
    fileDecompress.reset();
    FileDownLoader.reset();

    if (ErroCode == DownloadError::OK && !PassesMd5(DraftPath())) ErroCode = DownloadError::MD5Erro;
    if (ErroCode == DownloadError::OK) {
        std::error_code error;
        fs::rename(DraftPath(), PathName, error);
        if (error) ErroCode = DownloadError::Other;
    }
    if (ErroCode != DownloadError::OK) DeleteLocalFile();
    if (IsZipFile()) Remove(PathTempName);
    Remove(DraftPath());

    if (report) report(*this);
    // Cleared only after the report, which reads them. `PauseCancelled` stays set until the next
    // start.
    Cancelled = false;
    ErroCode = DownloadError::OK;
}

}  // namespace kestrova
