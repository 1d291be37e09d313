#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/resource.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Builds a dormant tree of objects from a scene or template file; docs/scenes.md describes these.
///
/// All objects and components are made first and their fields read afterwards, so that a field may
/// refer to something further down the file.
class TreeReader final : private Linker {
public:
    /// The root is called `name` unless the file says otherwise. Throws `DataError`.
    std::unique_ptr<SceneObject> Read(DataNode file, std::string name);

    /// The templates that the tree was made from.
    const std::vector<std::shared_ptr<const Resource>>& Sources() const { return sources_; }

private:
    struct UnreadFields {
        Component* component;
        DataNode* fields;
    };

    std::unique_ptr<SceneObject> Build(DataNode& node, int parentLayer);
    void Apply(SceneObject& object, DataNode& node);
    void ApplyComponents(SceneObject& object, const std::string& typeName, DataNode& node);
    void ReadFields(const UnreadFields& unread);
    Tracked& Find(const DataNode& path, Filter fits) const override;

    std::vector<UnreadFields> unread_;
    std::vector<std::shared_ptr<const Resource>> sources_;

    /// The object whose component is being read; paths start from it.
    SceneObject* reading_ = nullptr;
};

}  // namespace engine
