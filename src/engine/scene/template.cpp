/*
 * Loads template files and places clones of their trees in the scene. The overloads of
 * `Instantiate` lead from a path to a template to its root object, and the one for objects clones
 * that and adds it to the scene. `RegisterTemplateLoaders` has to run before templates are loaded
 * by path, since it supplies the loaders.
 */
#include "engine/scene/template.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/style_sheet.h"
#include "engine/scene/tree_reader.h"

namespace engine {

std::shared_ptr<Template> LoadTemplate(std::string_view path) {
    auto original = Resources::Get().Load<Template>(path);
    if (!original && !Resources::Get().Has<Template>(path))
        Log::Error("There is no template \"{}\"", path);
    return original;
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    return Scene::Get().Add(original.Clone(), parent);
}

SceneObject& Instantiate(const Template& original, SceneObject* parent) {
    return Instantiate(original.Root(), parent);
}

SceneObject* Instantiate(std::string_view path, SceneObject* parent) {
    const auto original = LoadTemplate(path);
    return original ? &Instantiate(*original, parent) : nullptr;
}

void RegisterTemplateLoaders() {
    Resources::Get().AddLoader<StyleSheet>(".styles.yaml", StyleSheet::Load);
    Resources::Get().AddLoader<Template>(".yaml", [](const ResourceFile& file) {
        TreeReader reader;
        // Without a slash `rfind` gives `npos`, which wraps to 0 here and keeps the whole path.
        auto root = reader.Read(file.Yaml(), file.path.substr(file.path.rfind('/') + 1));
        return std::make_shared<Template>(std::move(root), reader.Sources());
    });
}

}  // namespace engine
