#pragma once

#include <string>

#include "engine/core/curve.h"
#include "framework/core/arguments.h"
#include "framework/core/performance_manager.h"
#include "framework/core/scene_names.h"
#include "profile/host/host_bridge.h"

namespace kestrova {

/// Starts the game's managers, and leads the player between the menus and the missions. It stands
/// in the first scene, after the managers that it starts, and lives for the whole run.
class GameManger final : public SingletonDontDestoryVelmor<GameManger>, public HostBridge {
public:
    enum class GameState { NONE, PLAYING };

    /// The time scale of a paused game. It is never 0, so that the screens can still animate.
    static constexpr float gamePauseScale = 1e-7f;

    static void Describe(Description<GameManger>& type);
    static bool isMainScence() { return IsMenuScene(); }
    static bool GalaxyAce() { return DeviceTier() == PerformanceLevel::Low; }

    void OnWake() override;
    void OnStart() override;
    void OnFocus(bool focused) override;

    /// The screen that the menu scene opens first, and its arguments.
    std::string CurrentStateStr = "UIMainMenu";
    Arguments parameterList;

    /// What the transit scene loads.
    std::string NextScenceName;

    /// The kill camera's bullet: progress over time, both 0..1.
    engine::Curve BulletMotionCurve;

private:
    GameState currentState = GameState::NONE;
};

}  // namespace kestrova
