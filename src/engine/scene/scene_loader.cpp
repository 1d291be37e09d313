/*
 * Serves scene requests from the front of a queue, one `Advance` per frame. Each file is read into
 * a dormant holder first; only when that succeeds is the old scene destroyed, if it is to be
 * replaced, and the holder's children woken in the world.
 */
#include "engine/scene/scene_loader.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/tree_reader.h"

namespace engine {
namespace {

constexpr int kAsyncFrames = 3;

std::string FileName(std::string_view scene) {
    return fmt::format("Scenes/{}.scene.yaml", scene);
}

/// An object whose children are the scene's; null after logging a fault.
std::unique_ptr<SceneObject> ReadScene(const std::string& name) {
    // Only a `DataError` turns into a failed load; other exceptions pass through.
    try {
        if (const auto file = Resources::Get().Read(FileName(name))) {
            DataNode top = file->Yaml();
            top.AllowOnly({"use", "values", "styles", "style", "with", "children"});
            return TreeReader().Read(std::move(top), name);
        }
        Log::Error("There is no scene \"{}\" ({})", name, FileName(name));
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
    return nullptr;
}

}  // namespace

void SceneLoader::Load(std::string name, Mode mode) {
    requests_.push_back({std::move(name), mode, 0});
}

std::shared_ptr<const SceneLoad> SceneLoader::LoadAsync(std::string name, Mode mode) {
    requests_.push_back({std::move(name), mode, kAsyncFrames});
    return requests_.back().state;
}

bool SceneLoader::Has(std::string_view name) {
    // The file is not parsed, so a scene with faulty data still counts as there.
    return Resources::Get().Read(FileName(name)).has_value();
}

void SceneLoader::Advance() {
    // What a waking scene asks for waits for the next frame, so two scenes cannot loop for ever.
    for (std::size_t due = requests_.size(); due > 0; --due) {
        // Only the front request counts down, so a plain load behind an asynchronous one waits for
        // it and the order holds.
        if (Request& next = requests_.front(); next.framesLeft > 0) {
            // From 3 frames left, successive calls report 0.25, 0.5 and 0.75, and the fourth
            // finishes the load.
            next.state->progress = 1 - static_cast<float>(next.framesLeft--) / (kAsyncFrames + 1);
            return;
        }
        const Request request = std::move(requests_.front());
        // Removed before it finishes, so `IsLoading` is already false while the last scene in the
        // queue wakes.
        requests_.pop_front();
        Finish(request);
    }
}

void SceneLoader::Finish(const Request& request) {
    const std::unique_ptr<SceneObject> holder = ReadScene(request.name);
    *request.state = {.progress = 1, .isDone = true, .hasFailed = !holder};
    if (!holder) return;

    if (request.mode == Mode::Replace) {
        Scene::Get().DestroyTransient();
        // Set before the event and the waking, so that both see the new name.
        loadedName_ = request.name;
        cleared.Raise();
    }
    Scene::Get().AddChildrenOf(*holder);
}

}  // namespace engine
