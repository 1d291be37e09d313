#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/resource.h"
#include "engine/ui/shape.h"

namespace engine::ui {

/// Many sprites in one texture, loaded from an ".atlas.yaml" file. docs/ui.md has the format.
class Atlas final : public Resource {
public:
    struct Entry {
        Rect uv;

        /// Both in units, whatever the density of the pixels.
        Vec2 size{0};
        Edges border;
    };

    /// Throws a `DataError` when the file is faulty.
    explicit Atlas(const ResourceFile& file);

    /// Null when there is no such sprite.
    const Entry* Find(std::string_view name) const;

    /// As `Find`, but logs each missing name once. An empty name is no fault.
    const Entry* FindOrReport(const std::string& name) const;

    /// Sorted.
    std::vector<std::string> NamesStartingWith(std::string_view prefix) const;

    /// The same sprites, drawn another way.
    std::shared_ptr<Atlas> CopyWith(std::shared_ptr<Material> otherMaterial) const;

    std::shared_ptr<Texture> texture;

    /// Null for the usual one.
    std::shared_ptr<Material> material;

private:
    std::map<std::string, Entry, std::less<>> entries_;
    mutable std::set<std::string> reported_;
};

}  // namespace engine::ui
