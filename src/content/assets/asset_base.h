#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/assets/file_decompress.h"
#include "content/assets/file_download.h"
#include "engine/resources/resources.h"

namespace kestrova {

enum class AssetsType { AssetBundles, LocalAssets, Unknowns };

/// How a download ended. Nothing sets `Failed`.
enum class DownloadError { OK, Failed, Canceled, Other, MD5Erro, Decompress };

/// One row of the asset list.
struct AssetRow {
    /// A bundle's path on the server, or a packaged resource's path with an extension.
    std::string FullName;
    AssetsType ObjectType = AssetsType::LocalAssets;

    /// Its file is never deleted.
    bool Local = false;
    int Version = 0;
    int Size = 0;

    /// Of the unpacked file, in lower case; empty for no test.
    std::string MD5;
};

/// One asset, packaged or downloadable. The `AssetManager` owns them all, for the whole run.
///
/// A download is kept under a side name until it is whole, unpacked and checked, so a file at
/// `PathName` is always a good one.
class AssetBase : public AssetRow {
public:
    using Callback = std::function<void(AssetBase&)>;

    static constexpr std::string_view CompressFileFlag = "_zip";

    explicit AssetBase(AssetRow row);
    AssetBase(const AssetBase&) = delete;
    AssetBase& operator=(const AssetBase&) = delete;
    virtual ~AssetBase() = default;

    virtual bool IsLoad() const = 0;
    virtual bool IsDownLoaded() const = 0;
    bool IsDownLoading() const { return FileDownLoader.has_value(); }

    /// True when it is loaded afterwards.
    virtual bool Load() = 0;

    /// What was taken from it stays whole for whoever holds that, with or without force.
    virtual void UnLoad(bool isForce) = 0;

    /// The `T` of that name in the loaded asset, or null.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name) {
        const std::string path = ResourcePath(name);
        return path.empty() ? nullptr : engine::Resources::Get().Load<T>(path);
    }

    template <class T>
    std::shared_ptr<T> LoadAsset() {
        return LoadAsset<T>(Name);
    }

    /// Queues it. The callbacks, which may be empty, replace those of an earlier request.
    void DownLoad(Callback start, Callback finish, bool isFirst);

    /// 1 when downloaded; the transfer counts for nine tenths of that.
    float Progress() const;
    float ProgressSize() const { return Progress() * static_cast<float>(Size); }

    bool IsZipFile() const;

    /// Of the file at `PathName`.
    std::optional<std::string> GetMd5Hash() const { return HashOf(PathName); }
    bool ConparisonMd5() const { return PassesMd5(PathName); }
    void DeleteLocalFile() const;

    std::string Name;

    /// The finished file, or a packaged resource's path; where a packed download goes; its address.
    std::string PathName;
    std::string PathTempName;
    std::string DownLoadName;

    /// These three tell a finish callback how the download ended.
    DownloadError ErroCode = DownloadError::OK;
    bool PauseCancelled = false;
    bool Cancelled = false;

protected:
    /// Empty when the asset is not loaded or holds nothing of that name.
    virtual std::string ResourcePath(std::string_view name) = 0;

private:
    friend class DownLoadManager;

    static std::optional<std::string> HashOf(const std::filesystem::path& file);
    bool PassesMd5(const std::filesystem::path& file) const;
    std::filesystem::path DraftPath() const { return PathName + ".part"; }

    void OnStartDownLoad(int timeOut);
    void StartDecompress();
    void DecompressFinish(bool isOK);
    void Cancel();
    void PauseCancel();

    /// Moves a good download into place and clears away all else. `report` may be empty.
    void OnFinishDownLoad(const Callback& report);

    std::optional<FileDownLoad> FileDownLoader;
    std::optional<FileDecompress> fileDecompress;
    Callback OnStart;
    Callback OnFinish;
};

}  // namespace kestrova
