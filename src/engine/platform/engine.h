#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/animation/animations.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/debug_gui.h"
#include "engine/render/graphics.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/storage/preferences.h"
#include "engine/ui/toolkit.h"

namespace engine {

/// Everything that a run takes from outside. The same settings and input give the same game.
struct EngineSettings {
    int width = 1280;
    int height = 720;
    SystemInfo system;

    /// Earlier folders are looked in first.
    std::vector<std::filesystem::path> contentFolders = ShippedContentFolders();
    std::uint64_t seed = 0;

    /// The date and time at launch, for a clock that follows the frames instead of the system.
    std::optional<UtcTime> simulatedStart;
};

/// Owns the engine's services and takes them through a frame in a fixed order.
///
/// It has no loop and no window of its own: the launcher, the driver and tests each call `Step`.
class Engine {
public:
    /// Throws `FolderInUse` when another game has the data folder.
    explicit Engine(const EngineSettings& settings);
    ~Engine();

    /// Runs one frame, `realSeconds` after the last. Needs no GL. Does nothing while unfocused.
    void Step(double realSeconds);

    /// Losing focus pauses the application, as on a phone, and commits the preferences.
    void SetFocused(bool focused);
    bool IsFocused() const { return focused_; }

private:
    // Each may use those above it.
    System system_;
    Screen screen_;
    Time time_;
    WallClock wallClock_;
    Random random_;
    Input input_;
    Preferences preferences_;
    Audio audio_;
    ComponentRegistry components_;
    Resources resources_;
    Animations animations_;
    Physics physics_;
    Scene scene_;
    SceneLoader sceneLoader_;
    Graphics graphics_;
    DebugGui debugGui_;
    ui::Toolkit toolkit_;

    bool focused_ = true;
};

}  // namespace engine
