#pragma once

#include <memory>
#include <string>

#include "engine/core/text.h"
#include "engine/resources/resource.h"

namespace engine {

/// Named pieces of objects that scenes and templates share, and named values such as colours.
/// docs/scenes.md describes the format.
class StyleSheet final : public Resource {
public:
    static std::shared_ptr<StyleSheet> Load(const ResourceFile& file);

    /// Takes in the keys `use`, `values` and `styles` of a file's top map, and removes them there.
    void Absorb(DataNode& file);

    /// Rewrites an object and those below it so that no style or "$name" is left.
    void Expand(DataNode& object) const { Expand(object, values_, 0); }

private:
    using Values = TextMap<DataNode>;

    void Expand(DataNode& object, const Values& values, int depth) const;
    DataNode Instance(const DataNode& name, const DataNode* arguments, int depth) const;

    Values values_;
    TextMap<DataNode> styles_;
};

}  // namespace engine
