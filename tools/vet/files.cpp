/*
 * Checks the content as files on disk: CSV tables, templates, scenes and the main list of assets.
 * CheckFiles walks the resource folders and passes each tree that it manages to load to
 * CheckSprites, while CheckAssetList goes by the entries of the main file. Both add their breaches
 * to the caller's Report, and a file that fails does not stop the rest.
 */
#include "content/assets/asset_list.h"
#include "content/assets/asset_manager.h"
#include "engine/scene/template.h"
#include "engine/scene/tree_reader.h"
#include "engine/ui/sprite.h"
#include "framework/core/scene_names.h"
#include "profile/audio_manager.h"
#include "vet/report.h"

namespace vet {
namespace {

using namespace kestrova;

void CheckSprites(const Row& file, SceneObject& root) {
    for (const auto* sprite :
         root.GetComponentsInChildren<engine::ui::Sprite>(engine::Search::All)) {
        // A sprite without a name passes even if it has no atlas. A named one needs both, and the
        // atlas is tested first because Find is called through it.
        file.Require(
            sprite->sprite.empty() || (sprite->atlas && sprite->atlas->Find(sprite->sprite)),
            "{} must show a sprite of its atlas, not \"{}\"", sprite->Object().Path(),
            sprite->sprite);
    }
}

void CheckScene(Report& report, const std::string& path) {
    const Row file(report, path, "scene");
    file.Require(path.ends_with("/Main") || !engine::Contains(path, kMenuScene),
                 "only the menus' scene may have \"Main\" in its name");
    try {
        // The tree that is read lives until CheckSprites returns, as a temporary does until the
        // end of its full expression. A DataError ends only this scene.
        CheckSprites(file, *engine::TreeReader().Read(
                               engine::Resources::Get().Read(path + ".scene.yaml")->Yaml(), path));
    } catch (const engine::DataError& error) {
        report.emplace_back(error.what());
    }
}

bool IsHex(std::string_view digest) {
    // An MD5 has 128 bits, which makes 32 hexadecimal digits. Upper-case digits fail.
    return digest.size() == 32 && digest.find_first_not_of("0123456789abcdef") == digest.npos;
}

}  // namespace

void CheckFiles(Report& report) {
    engine::Resources& resources = engine::Resources::Get();
    for (const std::string& path : resources.List("Data", ".csv")) {
        Row(report, path, "end")
            .Require(!resources.Read(path + ".csv")->bytes.ends_with('\n'),
                     "there must be no final line feed");
    }

    // Loading a template logs whatever is wrong with it. Other kinds of file have a second suffix.
    for (const std::string& path : resources.List("", ".yaml")) {
        // List gives paths without the suffix asked for, so a scene comes back as
        // "Scenes/Name.scene" and its remaining dot gives it away.
        if (engine::Contains(path, ".")) continue;
        // A null result is passed over here, since Inspect's listener already turns the logged
        // errors into breaches.
        if (const auto loaded = engine::LoadTemplate(path))
            CheckSprites(Row(report, path, "template"), loaded->Root());
        // By now `loaded` has gone out of scope, so it no longer holds on to the landscape when
        // unused resources are let go.
        if (path.starts_with("Landscapes/")) resources.UnloadUnused();
    }
    for (const std::string& path : resources.List("Scenes", ".scene.yaml"))
        CheckScene(report, path);
}

void CheckAssetList(Report& report) {
    engine::TextMap<int> seen;
    for (const auto& entry : DataReader::LoadMainFileData(AssetManager::MainFileResourceName)) {
        const Row row(report, "MainFile", entry->FullName);
        // The count starts at 0, so the second entry with the same Name breaks the rule, even if
        // its folder differs.
        row.Require(++seen[entry->Name] == 1, "its file name must be unique");
        row.Require(std::ranges::count(entry->FullName, '.') == 1, "its path must have one \".\"");
        if (entry->ObjectType == AssetsType::AssetBundles) {
            row.Require(IsHex(entry->MD5), "a bundle must have a lower-case MD5");
            // Only the text before the dot is searched: "a/b.c_zip" passes and "a/b_zip.c" does
            // not.
            row.Require(
                !engine::Contains(entry->FullName.substr(0, entry->FullName.find('.')), "_zip"),
                "only its extension may hold \"_zip\"");
        } else if (entry->PathName.starts_with("Scenes/")) {
            row.RequireScene(entry->Name);
        } else {
            row.Require(!engine::Contains(entry->FullName, "_zip"),
                        "a packaged asset cannot be packed");
            row.Require(entry->Load(), "its file must exist and load");
        }
    }
}

}  // namespace vet
