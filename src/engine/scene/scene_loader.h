#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// How far a load has come. A load that fails logs why, changes nothing and is done all the same.
struct SceneLoad {
    float progress = 0;
    bool isDone = false;
    bool hasFailed = false;
};

/// Loads the files "Scenes/NAME.scene.yaml" into the `Scene`, in the order asked for.
///
/// A load takes effect between frames, never under the feet of whoever asked. A plain one is there
/// for the next frame. An asynchronous one lets the old scene run on for a few, always the same
/// number, so that play can be repeated exactly.
class SceneLoader : public Service<SceneLoader> {
public:
    enum class Mode { Replace, Add };

    void Load(std::string name, Mode mode = Mode::Replace);
    std::shared_ptr<const SceneLoad> LoadAsync(std::string name, Mode mode = Mode::Replace);

    static bool Has(std::string_view name);

    /// The scene that last replaced another; additions leave it alone.
    const std::string& LoadedName() const { return loadedName_; }
    bool IsLoading() const { return !requests_.empty(); }

    /// The frame loop calls this before anything steps.
    void Advance();

    /// Raised when the old scene is gone and nothing of its replacement has woken yet.
    Event<> cleared;

private:
    struct Request {
        std::string name;
        Mode mode;
        int framesLeft;
        std::shared_ptr<SceneLoad> state = std::make_shared<SceneLoad>();
    };

    void Finish(const Request& request);

    std::deque<Request> requests_;
    std::string loadedName_;
};

}  // namespace engine
