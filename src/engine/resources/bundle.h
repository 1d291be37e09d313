#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Several resource files in one, as they are downloaded. Mount it in `Resources` to load from it.
///
/// The file is the signature "KESTROVA BUNDLE 1\n", then for each member its name and its bytes,
/// each preceded by its length as four little-endian bytes, and at last an empty name.
class Bundle {
public:
    struct Member {
        /// A resource path with its suffix.
        std::string_view name;
        std::string_view bytes;
    };

    /// Throws `DataError` unless `bytes` are a whole bundle. `name` is only for that message.
    Bundle(std::string bytes, std::string_view name);
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    /// Null, after logging why, when the file is missing or damaged.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& file);

    static std::string Pack(std::span<const Member> members);

    /// The resource path of the first member with this resource name; empty without one.
    std::string_view PathOf(std::string_view resourceName) const;

    std::optional<std::string_view> Find(std::string_view name) const;

private:
    std::string bytes_;
    std::vector<Member> members_;
};

}  // namespace engine
