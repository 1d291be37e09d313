/*
 * Turns a YAML description into a table of named parts of one texture and answers lookups in it by
 * exact name or by prefix. The constructor passes every node through ReadEntry before storing it,
 * so the lookups check nothing again. Names already reported as missing are kept beside the table,
 * and a copy takes both along while it shares the texture.
 */
#include "engine/ui/atlas.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace engine::ui {
namespace {

Atlas::Entry ReadEntry(const DataNode& node, const Vec2& sheetSize, float sheetDensity) {
    node.AllowOnly({"rect", "border", "density"});
    const auto rect = node["rect"].As<Rect>();
    const auto border = node.Get("border", Edges());
    const float density = node.Get("density", sheetDensity);

    const Rect sheet{0, 0, sheetSize.x, sheetSize.y};
    // The union grows past the sheet as soon as one side sticks out: on a sheet 100 wide, a rect
    // from 90 to 110 gives a union 110 wide, which fails.
    if (!HasArea(rect) || Union(rect, sheet) != sheet) node.Fail("not a part of the picture");
    if (!HasArea(Inset(rect, border))) node.Fail("the border leaves no middle");
    if (density <= 0) node.Fail("the density must be above 0");
    // A rect 64 pixels wide at density 2 becomes 32 units wide, and its border shrinks likewise.
    return {Rect::FromCorners(rect.Min() / sheetSize, rect.Max() / sheetSize),
            rect.Size() / density, border * (1 / density)};
}

}  // namespace

Atlas::Atlas(const ResourceFile& file) {
    const DataNode top = file.Yaml();
    top.AllowOnly({"texture", "size", "density", "sprites"});
    texture = Resources::Get().Require<Texture>(top["texture"]);
    texture->sampling.wrap = Wrap::Clamp;

    // Rects are kept only as fractions of this size, so it may differ from the resolution of the
    // loaded texture.
    const Vec2 size = top.Get("size", Vec2(texture->Width(), texture->Height()));
    const float density = top.Get("density", 1.0f);
    for (const auto& [name, node] : top["sprites"].Entries()) {
        entries_[name] = ReadEntry(node, size, density);
    }
}

const Atlas::Entry* Atlas::Find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
}

const Atlas::Entry* Atlas::FindOrReport(const std::string& name) const {
    const Entry* entry = Find(name);
    if (!entry && !name.empty() && reported_.insert(name).second) {
        Log::Error("{}: there is no sprite \"{}\"", path, name);
    }
    return entry;
}

std::vector<std::string> Atlas::NamesStartingWith(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) {
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

std::shared_ptr<Atlas> Atlas::CopyWith(std::shared_ptr<Material> otherMaterial) const {
    auto copy = std::make_shared<Atlas>(*this);
    copy->material = std::move(otherMaterial);
    return copy;
}

}  // namespace engine::ui
