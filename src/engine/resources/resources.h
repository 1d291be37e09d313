#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/codec.h"
#include "engine/core/service.h"
#include "engine/resources/bundle.h"
#include "engine/resources/resource.h"

namespace engine {

/// Finds resources by path, without suffix, in the mounted bundles and then in the content folders.
///
/// A resource is loaded once and kept until it is unloaded. Unloading only lets go of it: whoever
/// still holds it is unharmed, and while anyone does, loading it again gives the same one.
class Resources : public Service<Resources> {
public:
    /// Earlier folders are looked in first.
    explicit Resources(std::vector<std::filesystem::path> folders);

    /// `load` turns a `ResourceFile` into a `std::shared_ptr<T>` or throws `DataError`. A type's
    /// suffixes are tried in the order in which they were added.
    template <std::derived_from<Resource> T, class Function>
    void AddLoader(std::string suffix, Function load) {
        loaders_.push_back({typeid(T), std::move(suffix), std::move(load)});
    }

    /// Null when there is no `T` at `path`, or, after logging why, when its file is damaged.
    template <std::derived_from<Resource> T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadOrLog(typeid(T), path));
    }

    /// As the first type that has a file at `path`.
    std::shared_ptr<Resource> LoadAny(std::string_view path);

    /// For loaders: the resource whose path is written at `node`. Throws `DataError` without it.
    template <std::derived_from<Resource> T>
    std::shared_ptr<T> Require(const DataNode& node) {
        return std::static_pointer_cast<T>(Require(typeid(T), node));
    }

    /// Whether there is a file for it, without loading that.
    template <std::derived_from<Resource> T>
    bool Has(std::string_view path) const {
        return Locate(typeid(T), path).has_value();
    }

    template <std::derived_from<Resource> T>
    std::vector<std::shared_ptr<T>> Loaded() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& [key, entry] : cache_) {
            if (auto one = std::dynamic_pointer_cast<T>(entry.alive.lock())) found.push_back(one);
        }
        return found;
    }

    /// A file by its full name, such as a shader's include or a picture's settings.
    std::optional<ResourceFile> Read(std::string_view name) const;

    /// The sorted resource paths of the content folders' files under `folder` with this suffix.
    std::vector<std::string> List(std::string_view folder, std::string_view suffix) const;

    void Unload(const Resource& resource);
    void UnloadUnused();

    void Mount(std::shared_ptr<const Bundle> bundle);

    /// What was loaded from it can no longer be found, but stays whole for those who hold it.
    void Unmount(const Bundle& bundle);

private:
    using Key = std::pair<std::type_index, std::string>;

    struct Loader {
        std::type_index type;
        std::string suffix;
        std::function<std::shared_ptr<Resource>(const ResourceFile&)> load;
    };

    /// A file in `bundle` or, without one, on disk.
    struct Location {
        std::string name;
        const Bundle* bundle = nullptr;
        std::filesystem::path file;
        const Loader* loader = nullptr;
    };

    struct Entry {
        std::shared_ptr<Resource> kept;
        std::weak_ptr<Resource> alive;
        const Bundle* bundle = nullptr;
    };

    std::optional<Location> Locate(const std::string& name) const;
    std::optional<Location> Locate(std::type_index type, std::string_view path) const;
    static ResourceFile Read(const Location& location, std::string_view path);
    std::shared_ptr<Resource> LoadOrThrow(std::type_index type, std::string_view path);
    std::shared_ptr<Resource> LoadOrLog(std::type_index type, std::string_view path);
    std::shared_ptr<Resource> Require(std::type_index type, const DataNode& node);

    std::vector<std::filesystem::path> folders_;
    std::vector<std::shared_ptr<const Bundle>> bundles_;
    std::vector<Loader> loaders_;
    std::map<Key, Entry> cache_;
    std::vector<Key> loading_;
    std::vector<std::string> reported_;
};

/// The content that ships beside the running program: the written folder and the generated one.
std::vector<std::filesystem::path> ShippedContentFolders();

/// A resource field is written as its path; nothing gives null. A type that has
/// `static std::shared_ptr<T> FromData(const DataNode&)` may also be written out in place.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const DataNode& node, const Linker*) {
        using Plain = std::remove_const_t<T>;
        if constexpr (requires { Plain::FromData(node); }) {
            if (node.IsMap()) {
                value = Plain::FromData(node);
                return;
            }
        }
        value = node.Text().empty() ? nullptr : Resources::Get().Require<Plain>(node);
    }
};

}  // namespace engine
