/*
 * Works out where a downloadable bundle comes from and where it is kept, and mounts it for use.
 * The constructor fixes the address and both paths; `Load` opens the file at `PathName` and mounts
 * it, and `UnLoad` undoes that. A file that does not open is deleted, after which `IsDownLoaded`
 * is false and the entry can be queued again.
 */
#include "content/assets/bundle_asset.h"

#include "content/assets/asset_manager.h"
#include "content/assets/download_manager.h"
#include "engine/core/files.h"
#include "engine/core/system.h"

namespace kestrova {
namespace {

std::string WithSlashes(std::string_view name) {
    return engine::ReplaceAll(name, "\\", "/");
}

std::string Unpacked(std::string_view name) {
    return engine::ReplaceAll(name, AssetBase::CompressFileFlag, "");
}

// "Assets/deer.ab_zip" becomes "/deer.ab". The slash left in front is why `StaysInFolder` puts
// "./" before the result when testing it.
std::string ForDebugging(std::string_view name) {
    return engine::ReplaceAll(Unpacked(name), "Assets", "");
}

}  // namespace

BundleAsset::BundleAsset(AssetRow row) : AssetBase(std::move(row)) {
    FullName = WithSlashes(FullName);
    DownLoadName = fmt::format("{}{}/{}/{}", DownLoadManager::DownLoadUri, AssetManager::GameName,
                               AssetManager::AssetVersion, FullName);

    // Version 7 of "deer.ab_zip" is fetched to "0007/deer.ab_zip" and ends up as "0007/deer.ab".
    // As each version has its own folder, an older download is not mistaken for the current one.
    const std::string folder =
        fmt::format("{}/{:04}/", AssetManager::filePathName().string(), Version);
    PathTempName = folder + FullName;
    PathName = folder + Unpacked(FullName);
    if (AssetManager::isDebug) {
        PathName = fmt::format("{}/{}", engine::System::Get().Info().dataFolder.string(),
                               ForDebugging(FullName));
    }
}

bool BundleAsset::StaysInFolder(std::string_view fullName) {
    // Taking "_zip" out can make a ".." of what was none.
    const std::string name = WithSlashes(fullName);
    // Both spellings are tested because files are written under both: "._zip./x" looks harmless,
    // yet unpacks to "../x".
    return engine::StaysInside(name) && engine::StaysInside(Unpacked(name)) &&
           (!AssetManager::isDebug || engine::StaysInside("./" + ForDebugging(name)));
}

bool BundleAsset::IsDownLoaded() const {
    std::error_code error;
    return !IsDownLoading() && std::filesystem::is_regular_file(PathName, error);
}

bool BundleAsset::Load() {
    if (IsLoad()) return true;
    AssetObject = engine::Bundle::Open(PathName);
    if (AssetObject) {
        engine::Resources::Get().Mount(AssetObject);
    } else {
        Discard(Name);
    }
    return IsLoad();
}

void BundleAsset::UnLoad(bool) {
    // The member is emptied before unmounting, so a second call finds nothing to unmount.
    if (const auto bundle = std::exchange(AssetObject, nullptr))
        engine::Resources::Get().Unmount(*bundle);
    engine::Resources::Get().UnloadUnused();
}

std::string BundleAsset::ResourcePath(std::string_view name) {
    if (IsLoad()) return std::string(AssetObject->PathOf(name));
    Discard(name);
    return "";
}

void BundleAsset::Discard(std::string_view name) const {
    Log::Info("{}asset May be some erro,need delete file", name);
    DeleteLocalFile();
}

}  // namespace kestrova
