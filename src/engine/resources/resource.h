#pragma once

#include <string>
#include <string_view>

#include "engine/core/data_node.h"

namespace engine {

/// Something loaded from a file and shared by its users, such as a texture or a template.
class Resource {
public:
    virtual ~Resource() = default;

    /// The last part of the path.
    std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }

    /// Where it was loaded from, without the suffix. Code that makes one may name it here.
    std::string path;
};

/// What a loader is given.
struct ResourceFile {
    /// Without the suffix.
    std::string path;

    /// With the suffix; this is what messages quote.
    std::string name;
    std::string bytes;

    DataNode Yaml() const { return DataNode::Parse(bytes, name); }
    [[noreturn]] void Fail(std::string_view message) const {
        throw DataError(name + ": " + std::string(message));
    }
};

/// A ".csv" or ".txt" file, without the byte-order mark that a spreadsheet may write before it.
struct TextResource final : Resource {
    std::string text;
};

}  // namespace engine
