/*
 * Looks a name up among the assets, the templates or the scenes and passes the answer to Require,
 * which records a breach if it is missing and returns the answer to the caller.
 */
#include "vet/report.h"

#include "content/assets/asset_manager.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/template.h"

namespace vet {

bool Row::RequireAsset(std::string_view name) const {
    return Require(kestrova::AssetManager::Instance()->GetAsset(name),
                   "\"{}\" must be in the asset list", name);
}

bool Row::RequireTemplate(std::string_view path) const {
    return Require(engine::Resources::Get().Has<engine::Template>(path),
                   "the template \"{}\" must exist", path);
}

bool Row::RequireScene(std::string_view name) const {
    return Require(engine::SceneLoader::Has(name), "the scene \"{}\" must exist", name);
}

}  // namespace vet
