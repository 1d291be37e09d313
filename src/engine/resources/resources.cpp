/*
 * Turns a type and a path into one shared object. LoadOrThrow looks in cache_, then has Locate try
 * the type's suffixes, Read fetch the bytes and the loader build the resource, which is cached
 * under type and path. Loaders may come back through Require for what they depend on, so loads
 * nest, and loading_ holds the chain in progress. Damaged files travel as DataError until
 * LoadOrLog turns them into null.
 */
#include "engine/resources/resources.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// What spreadsheets write before a text to say that it is UTF-8; it is no part of the text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::shared_ptr<TextResource> LoadText(const ResourceFile& file) {
    auto resource = std::make_shared<TextResource>();
    std::string_view text = file.bytes;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    resource->text = text;
    return resource;
}

}  // namespace

Resources::Resources(std::vector<fs::path> folders) : folders_(std::move(folders)) {
    // Suffixes are tried in this order, so a ".csv" hides a ".txt" at the same path.
    AddLoader<TextResource>(".csv", LoadText);
    AddLoader<TextResource>(".txt", LoadText);
}

std::optional<Resources::Location> Resources::Locate(const std::string& name) const {
    // Paths come from tables and downloads too.
    if (!StaysInside(name)) return std::nullopt;
    for (const auto& bundle : bundles_) {
        if (bundle->Find(name)) return Location{name, bundle.get()};
    }
    for (const fs::path& folder : folders_) {
        std::error_code error;
        // With an error code, a folder that cannot be examined counts as not having the file
        // instead of throwing.
        if (fs::is_regular_file(folder / name, error))
            return Location{name, nullptr, folder / name};
    }
    return std::nullopt;
}

std::optional<Resources::Location> Resources::Locate(std::type_index type,
                                                     std::string_view path) const {
    for (const Loader& loader : loaders_) {
        if (loader.type != type) continue;
        // Suffix goes before place: the first suffix in the last folder beats the second one in a
        // bundle.
        if (auto location = Locate(std::string(path) + loader.suffix)) {
            location->loader = &loader;
            return location;
        }
    }
    return std::nullopt;
}

ResourceFile Resources::Read(const Location& location, std::string_view path) {
    ResourceFile file{std::string(path), location.name};
    if (location.bundle) {
        // Locate has already found this name in the bundle, so the result is not empty.
        file.bytes = *location.bundle->Find(location.name);
    } else if (auto bytes = ReadFile(location.file)) {
        file.bytes = std::move(*bytes);
    } else {
        file.Fail("cannot be read");
    }
    return file;
}

std::optional<ResourceFile> Resources::Read(std::string_view name) const {
    const auto location = Locate(std::string(name));
    if (!location) return std::nullopt;
    return Read(*location, WithoutSuffix(name));
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view suffix) const {
    std::vector<std::string> paths;
    for (const fs::path& root : folders_) {
        std::error_code absent;
        for (const auto& file : fs::recursive_directory_iterator(root / folder, absent)) {
            // Relative to the root, not to `folder`: "art/tree.png" listed under "art" gives
            // "art/tree".
            const std::string name = file.path().lexically_relative(root);
            if (name.ends_with(suffix))
                paths.push_back(name.substr(0, name.size() - suffix.size()));
        }
    }
    // unique drops only neighbours, so sorting must come first; a file present in two folders is
    // then listed once.
    std::ranges::sort(paths);
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

std::shared_ptr<Resource> Resources::LoadOrThrow(std::type_index type, std::string_view path) {
    const Key key{type, path};
    if (const auto cached = cache_.find(key); cached != cache_.end()) {
        // An unloaded resource that someone still holds is taken back here. If nobody does, the
        // lock gives null and the file is read again.
        cached->second.kept = cached->second.alive.lock();
        if (cached->second.kept) return cached->second.kept;
    }

    const auto location = Locate(type, path);
    if (!location) return nullptr;
    const ResourceFile file = Read(*location, path);
    // The cache is filled only after loading, so it cannot stop a circle. If a needs b and b needs
    // a, loading_ is {a, b} when a comes up again, and this throws.
    if (std::ranges::count(loading_, key) > 0) file.Fail("includes itself");

    std::shared_ptr<Resource> resource;
    loading_.push_back(key);
    try {
        resource = location->loader->load(file);
    } catch (...) {
        // A key left behind would make the next attempt at this file fail as including itself.
        loading_.pop_back();
        throw;
    }
    loading_.pop_back();

    if (!resource) file.Fail("cannot be loaded");
    resource->path = path;
    // The bundle is noted so that Unmount can find the entry.
    cache_[key] = {resource, resource, location->bundle};
    return resource;
}

// A missing file gives null without a message. Failures are not cached, so each call tries the
// file again, but the same message is logged once.
std::shared_ptr<Resource> Resources::LoadOrLog(std::type_index type, std::string_view path) {
    try {
        return LoadOrThrow(type, path);
    } catch (const DataError& error) {
        // Callers may ask every frame; the reader needs telling once.
        if (std::ranges::find(reported_, error.what()) == reported_.end()) {
            Log::Error("{}", reported_.emplace_back(error.what()));
        }
        return nullptr;
    }
}

std::shared_ptr<Resource> Resources::LoadAny(std::string_view path) {
    for (const Loader& loader : loaders_) {
        // The first type with a file decides; if that file is damaged, no other type is tried.
        if (Locate(std::string(path) + loader.suffix)) return LoadOrLog(loader.type, path);
    }
    return nullptr;
}

std::shared_ptr<Resource> Resources::Require(std::type_index type, const DataNode& node) {
    if (auto resource = LoadOrThrow(type, node.Text())) return resource;

    std::vector<std::string_view> suffixes;
    for (const Loader& loader : loaders_) {
        if (loader.type == type) suffixes.push_back(loader.suffix);
    }
    node.Fail(fmt::format("there is no \"{}\" ({})", node.Text(), fmt::join(suffixes, " or ")));
}

// The entry keeps its weak pointer, through which LoadOrThrow can find the resource again.
void Resources::Unload(const Resource& resource) {
    const auto holder = std::ranges::find_if(
        cache_, [&](const auto& cached) { return cached.second.kept.get() == &resource; });
    if (holder != cache_.end()) holder->second.kept.reset();
}

void Resources::UnloadUnused() {
    // Everything is let go of before anything is checked, so a resource held only by another
    // unused one goes with it.
    for (auto& [key, entry] : cache_) entry.kept.reset();
    std::erase_if(cache_, [](const auto& cached) { return cached.second.alive.expired(); });

    // What is still in use stays loaded until the next clearing out.
    for (auto& [key, entry] : cache_) entry.kept = entry.alive.lock();
}

void Resources::Mount(std::shared_ptr<const Bundle> bundle) {
    // The newest bundle goes in front and hides files of the same name in older ones. Resources
    // already cached are not replaced.
    bundles_.insert(bundles_.begin(), std::move(bundle));
}

void Resources::Unmount(const Bundle& bundle) {
    // Entries hold a plain pointer to their bundle, so they must not outlast its mounting.
    std::erase_if(cache_, [&](const auto& cached) { return cached.second.bundle == &bundle; });
    std::erase_if(bundles_, [&](const auto& mounted) { return mounted.get() == &bundle; });
}

std::vector<fs::path> ShippedContentFolders() {
    const fs::path share = ProgramFolder().parent_path() / "share" / "kestrova";
    // Given to Resources in this order, a file in "data" hides its namesake in "forged".
    return {share / "data", share / "forged"};
}

}  // namespace engine
