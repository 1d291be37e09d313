#pragma once

#include <memory>

#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A dormant tree of objects, from which instances are cloned.
class Template final : public Resource {
public:
    /// `sources` are what the tree was made from; they stay loaded for as long as it does.
    explicit Template(std::unique_ptr<SceneObject> root,
                      std::vector<std::shared_ptr<const Resource>> sources = {})
        : root_(std::move(root)), sources_(std::move(sources)) {}

    /// For looking at. A change would show in every later instance.
    SceneObject& Root() const { return *root_; }

private:
    std::unique_ptr<SceneObject> root_;
    std::vector<std::shared_ptr<const Resource>> sources_;
};

/// Null, after logging why, when there is no such template or it is damaged.
std::shared_ptr<Template> LoadTemplate(std::string_view path);

/// Clones `original` into the scene, under `parent` or at the top, with its name and local pose. An
/// active instance wakes inside this call; to change it first, use `Clone` and `Scene::Add`.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
SceneObject& Instantiate(const Template& original, SceneObject* parent = nullptr);

/// Null when `LoadTemplate` gives null.
SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);

/// Teaches `Resources` to load ".yaml" templates and ".styles.yaml" style sheets.
void RegisterTemplateLoaders();

}  // namespace engine
