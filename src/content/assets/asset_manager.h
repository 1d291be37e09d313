#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/assets/asset_base.h"
#include "framework/core/singleton.h"

namespace kestrova {

/// Models, textures, sounds and scenes by name, from the asset list.
///
/// A lookup that names no group sees only the packaged assets. Lists of entries may hold nulls, for
/// names that the asset list lacks.
class AssetManager final : public SingletonDontDestoryVelmor<AssetManager> {
public:
    enum class PackDownLoadState { SUCCEED, FAIL, CANCEL };
    using Entries = std::vector<AssetBase*>;

    static constexpr std::string_view MainFileResourceName = "MainFile";
    static constexpr std::string_view MainFileResourceNameDebug = "MainFileDebug";
    static constexpr std::string_view AssetVersion = "V001";
    static constexpr std::string_view GameName = "Kestrova";
    static inline bool isDebug = false;

    /// Where downloads are kept.
    static std::filesystem::path filePathName();

    /// Reads the list, and clears that folder of all but its whole, listed downloads.
    void OnWake() override;
    void OnDestroy() override;

    /// Adds the entries of a further list. Of two with one name in a group, the first stays.
    void ProcessAssetFile(std::string_view name);

    /// Puts an entry in the place of any of its name and group, which nothing may point at yet.
    void ReplaceAsset(std::unique_ptr<AssetBase> entry) {
        auto& place = mAssetNameDict[entry->ObjectType][entry->Name];
        place = std::move(entry);
    }

    AssetBase* GetAsset(std::string_view name, AssetsType type = AssetsType::LocalAssets) const;
    bool IsCanLoadAsset(std::string_view name) const;

    /// Loads the entry if need be. Null without an entry, or when it holds no `T` of that name.
    template <class T>
    static std::shared_ptr<T> LoadAsset(AssetBase* assetBase, std::string_view name) {
        return assetBase && assetBase->Load() ? assetBase->LoadAsset<T>(name) : nullptr;
    }

    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name) const {
        return LoadAsset<T>(GetAsset(name), name);
    }

    /// Whether all that a region needs can be loaded. Its entries go into `assetBaseList`, unless
    /// it was found complete before.
    bool RegionFileCheck(std::string_view regionName, Entries& assetBaseList);

    /// The model of the weapon in use, if that cannot be loaded.
    Entries DownLoadFileCheck() const;

    /// Downloads what is missing and reports once. Cancelling entries that still wait silences
    /// that.
    static void DownLoadLoseFiles(const Entries& downLoadList,
                                  std::function<void(PackDownLoadState)> onFinish,
                                  bool isFirst = true);
    static void DownLoadRegionFiles(
        const Entries& downLoadList,
        std::function<void(PackDownLoadState, const std::string&)> onFinish, bool isFirst,
        std::string regionName);
    static void CancelDownLoad(const Entries& downLoadList);

    /// In bytes.
    static std::int64_t GetToTalSize(const Entries& downLoadList);
    static float GetToTalProgress(const Entries& downLoadList);

    /// Deletes every download.
    static void DeleteFile();

    /// Unloads one entry in each frame.
    static Routine DestoryAysn(Entries list);

private:
    void CleanFolder() const;

    std::map<AssetsType, engine::TextMap<std::unique_ptr<AssetBase>>> mAssetNameDict;
    std::set<std::string, std::less<>> mCheckFlagDict;
};

}  // namespace kestrova
