/*
 * Holds the assets by group and name, keeps the download folder in step with the list, and runs
 * downloads of whole packs. On waking it reads the list first and cleans the folder second,
 * because the list decides which files may stay. The usual path is `RegionFileCheck` or
 * `DownLoadFileCheck` to gather entries, then `DownLoadLoseFiles`, which queues them with
 * `DownLoadManager` and gathers their separate ends in one `PackTally`. Queue and callers hold
 * bare pointers to entries owned here.
 */
#include "content/assets/asset_manager.h"

#include "content/assets/asset_list.h"
#include "content/assets/download_manager.h"
#include "content/data/data_manager.h"
#include "content/services.h"
#include "engine/core/system.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;
using PackDownLoadState = AssetManager::PackDownLoadState;

/// Counts the reports of a pack's entries and makes one of them all.
class PackTally {
public:
    // `count` is the exact number of `Count` calls to expect; the last of them triggers the
    // report.
    PackTally(std::size_t count, std::function<void(PackDownLoadState)> onFinish)
        : left_(count), onFinish_(std::move(onFinish)) {}

    void Count(PackDownLoadState state) {
        // Relies on the order SUCCEED, FAIL, CANCEL in the enum: a pack that ends with one of each
        // reports CANCEL.
        worst_ = std::max(worst_, state);
        if (--left_ == 0 && onFinish_) onFinish_(worst_);
    }

    void Hear(const AssetBase& entry) {
        // It will report again after the pause.
        if (entry.PauseCancelled) return;
        if (entry.ErroCode == DownloadError::Canceled) return Count(PackDownLoadState::CANCEL);
        // A transfer that ended well is not enough; the entry must also find its file in place.
        const bool isWhole = entry.ErroCode == DownloadError::OK && entry.IsDownLoaded();
        Count(isWhole ? PackDownLoadState::SUCCEED : PackDownLoadState::FAIL);
    }

private:
    std::size_t left_;
    std::function<void(PackDownLoadState)> onFinish_;
    PackDownLoadState worst_ = PackDownLoadState::SUCCEED;
};

// Without a data folder, `filePathName` would be the relative path "Kestrova", and clearing it
// would delete from the working folder.
bool HasDataFolder() {
    return !engine::System::Get().Info().dataFolder.empty();
}

}  // namespace

fs::path AssetManager::filePathName() {
    return engine::System::Get().Info().dataFolder / GameName;
}

void AssetManager::OnWake() {
    SingletonDontDestoryVelmor::OnWake();
    if (!Exists()) return;
    ProcessAssetFile(isDebug ? MainFileResourceNameDebug : MainFileResourceName);
    if (HasDataFolder()) CleanFolder();
}

void AssetManager::OnDestroy() {
    // The queue points at these entries.
    if (Instance() == this && DownLoadManager::Instance())
        DownLoadManager::Instance()->DestroyNow();
    SingletonDontDestoryVelmor::OnDestroy();
}

void AssetManager::ProcessAssetFile(std::string_view name) {
    for (std::unique_ptr<AssetBase>& entry : DataReader::LoadMainFileData(name)) {
        auto& group = mAssetNameDict[entry->ObjectType];
        // When the name is taken, `try_emplace` leaves `entry` unmoved, and the later duplicate is
        // destroyed with the temporary list.
        group.try_emplace(entry->Name, std::move(entry));
    }
}

// Keeps a file only if it is a regular one, lies at the `PathName` of a listed bundle and passes
// that bundle's checksum. Drafts left by an interrupted run are therefore removed. Both sides are
// normalised, so that different spellings of one path still match.
void AssetManager::CleanFolder() const {
    std::map<fs::path, const AssetBase*> listed;
    if (const auto bundles = mAssetNameDict.find(AssetsType::AssetBundles);
        bundles != mAssetNameDict.end()) {
        for (const auto& [name, entry] : bundles->second)
            listed[fs::path(entry->PathName).lexically_normal()] = entry.get();
    }

    // A link is never followed, and goes like any other stray.
    std::error_code error;
    if (fs::is_symlink(filePathName(), error)) return;
    // Strays are collected first and removed after the walk, so that the iterator does not run
    // over a folder that is changing.
    std::vector<fs::path> strays;
    for (fs::recursive_directory_iterator file(filePathName(), error), end; !error && file != end;
         file.increment(error)) {
        const fs::file_status status = file->symlink_status(error);
        if (fs::is_directory(status)) continue;
        const auto entry = listed.find(file->path().lexically_normal());
        const bool isWhole =
            fs::is_regular_file(status) && entry != listed.end() && entry->second->ConparisonMd5();
        if (!isWhole) strays.push_back(file->path());
    }
    for (const fs::path& stray : strays) fs::remove(stray, error);
}

AssetBase* AssetManager::GetAsset(std::string_view name, AssetsType type) const {
    const auto group = mAssetNameDict.find(type);
    if (group == mAssetNameDict.end()) return nullptr;
    const auto entry = group->second.find(name);
    return entry == group->second.end() ? nullptr : entry->second.get();
}

bool AssetManager::IsCanLoadAsset(std::string_view name) const {
    const AssetBase* entry = GetAsset(name);
    return entry && (entry->IsLoad() || entry->IsDownLoaded());
}

bool AssetManager::RegionFileCheck(std::string_view regionName, Entries& assetBaseList) {
    assetBaseList.clear();
    if (mCheckFlagDict.contains(regionName)) return true;

    bool isComplete = true;
    // A region without a list of names needs nothing and counts as complete.
    if (const std::vector<std::string>* names = DataManager::GetRegionList(regionName)) {
        for (const std::string& name : *names) {
            if (!IsCanLoadAsset(name)) {
                Log::Info("{}", name);
                isComplete = false;
            }
            // A name that the list lacks goes in as null, which `DownLoadLoseFiles` later counts
            // as a failure.
            assetBaseList.push_back(GetAsset(name));
        }
    }
    // Only complete regions are remembered; an incomplete one is gone through again on the next
    // call.
    if (isComplete) mCheckFlagDict.emplace(regionName);
    return isComplete;
}

AssetManager::Entries AssetManager::DownLoadFileCheck() const {
    const WeaponTableData* weapon =
        DataManager::GetWeaponTableData(ContentServices::Get().WeaponInUse());
    if (!weapon || IsCanLoadAsset(weapon->CurrentData().weaponName)) return {};
    // A list of one, whose single element is null when the model has no entry.
    return {GetAsset(weapon->CurrentData().weaponName)};
}

void AssetManager::DownLoadLoseFiles(const Entries& downLoadList,
                                     std::function<void(PackDownLoadState)> onFinish,
                                     bool isFirst) {
    // An entry reports once, however often it is listed. The extra count lets an empty pack report.
    Entries entries;
    for (AssetBase* entry : downLoadList) {
        if (std::ranges::count(entries, entry) == 0) entries.push_back(entry);
    }
    // For the list A, A, null the entries are A and null, and the tally expects three counts: FAIL
    // for null, SUCCEED from the end of this function, and A's own result, after which the pack
    // reports at least FAIL. The tally is shared because the queued callbacks outlive this call.
    const auto tally = std::make_shared<PackTally>(entries.size() + 1, std::move(onFinish));
    for (AssetBase* entry : entries) {
        if (entry && !entry->IsDownLoaded()) {
            entry->DownLoad(
                {}, [tally](const AssetBase& done) { tally->Hear(done); }, isFirst);
        } else {
            tally->Count(entry ? PackDownLoadState::SUCCEED : PackDownLoadState::FAIL);
        }
    }
    // Until this count the tally cannot reach zero, so the report never comes while entries are
    // still being queued.
    tally->Count(PackDownLoadState::SUCCEED);
}

void AssetManager::DownLoadRegionFiles(
    const Entries& downLoadList,
    std::function<void(PackDownLoadState, const std::string&)> onFinish, bool isFirst,
    std::string regionName) {
    // Owns the region's name, since the report may come long after the arguments are gone.
    auto report = [onFinish = std::move(onFinish),
                   name = std::move(regionName)](PackDownLoadState state) {
        if (onFinish) onFinish(state, name);
    };
    DownLoadLoseFiles(downLoadList, std::move(report), isFirst);
}

void AssetManager::CancelDownLoad(const Entries& downLoadList) {
    for (const AssetBase* entry : downLoadList) {
        if (entry) DownLoadManager::Instance()->CancelDownload(entry->Name);
    }
}

// Summed in 64 bits, as the sizes of a large pack can exceed the range of an `int`. Nulls add
// nothing.
std::int64_t AssetManager::GetToTalSize(const Entries& downLoadList) {
    std::int64_t total = 0;
    for (const AssetBase* entry : downLoadList) total += entry ? entry->Size : 0;
    return total;
}

// Counts bytes, not a fraction: a finished entry of 200 bytes and one of 100 with half its
// transfer done give 200 + 45 = 245.
float AssetManager::GetToTalProgress(const Entries& downLoadList) {
    float total = 0;
    for (const AssetBase* entry : downLoadList) total += entry ? entry->ProgressSize() : 0;
    return total;
}

void AssetManager::DeleteFile() {
    std::error_code ignored;
    if (HasDataFolder()) fs::remove_all(filePathName(), ignored);
}

// Takes the list by value, because the coroutine goes on over later frames, when the caller's list
// may no longer exist. A null entry still uses up its frame.
Routine AssetManager::DestoryAysn(Entries list) {
    for (AssetBase* entry : list) {
        co_await engine::NextFrame();
        if (!entry) continue;
        entry->UnLoad(true);
        Log::Info("{}", entry->FullName);
    }
}

}  // namespace kestrova
