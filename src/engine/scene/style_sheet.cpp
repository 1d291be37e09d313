/*
 * Turns styles and "$name" values in a data tree into plain nodes. `Absorb` gathers values and
 * styles, first from the sheets that are used and then from the file itself, so that the file's
 * own win. `Expand` substitutes names, expands what lies below, and finally replaces an object
 * that names a style by an `Instance` of that style with the object's own entries laid over it.
 * `Instance` and `Expand` call each other, since a style may use further styles.
 */
#include "engine/scene/style_sheet.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <fmt/format.h>

#include "engine/resources/resources.h"

namespace engine {
namespace {

constexpr int kDeepestStyle = 32;

std::optional<DataNode> Take(DataNode& map, std::string_view key) {
    const auto entry = std::ranges::find(map.Entries(), key, &DataNode::Entry::key);
    if (entry == map.Entries().end()) return std::nullopt;
    DataNode value = std::move(entry->value);
    map.Entries().erase(entry);
    return value;
}

std::vector<DataNode> OneOrMany(const DataNode& node) {
    return node.IsText() ? std::vector{node} : node.Items();
}

/// A price such as "$1.99" is not a name.
bool NamesValue(const DataNode& node) {
    return node.IsText() && node.Text().size() > 1 && node.Text()[0] == '$' &&
           std::isalpha(static_cast<unsigned char>(node.Text()[1]));
}

void Substitute(DataNode& node, const TextMap<DataNode>& values) {
    if (NamesValue(node)) {
        const auto value = values.find(std::string_view(node.Text()).substr(1));
        if (value == values.end()) node.Fail(fmt::format("unknown value \"{}\"", node.Text()));
        // The value goes in as it is, without a further search, so names inside it must be
        // resolved before it is stored in the map.
        node = value->second;
    } else if (node.IsList()) {
        for (DataNode& item : node.Items()) Substitute(item, values);
    } else if (node.IsMap()) {
        for (DataNode::Entry& entry : node.Entries()) Substitute(entry.value, values);
    }
}

/// Lays `top` over `base`: maps merge, children are added, and anything else is replaced.
void Overlay(DataNode& base, DataNode top) {
    for (auto& [key, value] : top.Entries()) {
        DataNode* old = base.Find(key);
        if (!old) {
            base.Entries().push_back({key, std::move(value)});
        } else if (key == "children") {
            // Those of `base` stay in front, so a style's children come before the object's own.
            for (DataNode& child : value.Items()) old->Items().push_back(std::move(child));
        } else if (old->IsMap() && value.IsMap()) {
            Overlay(*old, std::move(value));
        } else {
            *old = std::move(value);
        }
    }
}

}  // namespace

std::shared_ptr<StyleSheet> StyleSheet::Load(const ResourceFile& file) {
    DataNode top = file.Yaml();
    top.AllowOnly({"use", "values", "styles"});
    auto sheet = std::make_shared<StyleSheet>();
    sheet->Absorb(top);
    return sheet;
}

void StyleSheet::Absorb(DataNode& file) {
    for (const DataNode& name : OneOrMany(Take(file, "use").value_or(DataNode()))) {
        const auto used = Resources::Get().Require<StyleSheet>(name);
        for (const auto& [key, value] : used->values_) values_[key] = value;
        for (const auto& [key, style] : used->styles_) styles_[key] = style;
    }
    if (auto values = Take(file, "values")) {
        for (auto& [key, value] : values->Entries()) {
            // Names must be known by now: `gap: $base` works below `base: 4`, but above it fails
            // unless a used sheet has `base`.
            Substitute(value, values_);
            values_[key] = std::move(value);
        }
    }
    if (auto styles = Take(file, "styles")) {
        for (auto& [key, style] : styles->Entries()) styles_[key] = std::move(style);
    }
}

void StyleSheet::Expand(DataNode& object, const Values& values, int depth) const {
    if (!values.empty()) Substitute(object, values);

    // The objects below were substituted along with this one.
    if (DataNode* children = object.Find("children")) {
        for (DataNode& child : children->Items()) Expand(child, {}, depth);
    }
    if (DataNode* overrides = object.Find("override")) {
        for (DataNode::Entry& entry : overrides->Entries()) Expand(entry.value, {}, depth);
    }

    const std::optional<DataNode> names = Take(object, "style");
    if (!names) return;
    const std::optional<DataNode> arguments = Take(object, "with");
    // Set apart so that the style can be laid first. With a style of size 2 in red and an object
    // of size 3, the result is size 3 in red.
    DataNode own = object;
    object.Entries().clear();
    Overlay(object, Instance(*names, arguments ? &*arguments : nullptr, depth));
    Overlay(object, std::move(own));
}

DataNode StyleSheet::Instance(const DataNode& name, const DataNode* arguments, int depth) const {
    const auto style = styles_.find(name.Text());
    if (style == styles_.end()) name.Fail(fmt::format("unknown style \"{}\"", name.Text()));
    // Depth counts styles within styles, not siblings. It starts at 0, so a chain of 33 passes and
    // the 34th fails.
    if (depth > kDeepestStyle) name.Fail(fmt::format("style \"{}\" uses itself", name.Text()));

    DataNode body = style->second;
    DataNode parameters = Take(body, "parameters").value_or(DataNode());
    // A default may name a value of the sheet, but not another parameter.
    Substitute(parameters, values_);

    // Starts from the sheet's values rather than the caller's; defaults cover those, and arguments
    // cover the defaults.
    Values values = values_;
    for (const auto& [key, fallback] : parameters.Entries()) values[key] = fallback;
    if (arguments) {
        for (const auto& [key, value] : arguments->Entries()) {
            if (!parameters.Find(key)) {
                value.Fail(fmt::format("style \"{}\" has no parameter \"{}\"", name.Text(), key));
            }
            values[key] = value;
        }
    }
    Expand(body, values, depth + 1);
    return body;
}

}  // namespace engine
