#pragma once

#include <cassert>
#include <optional>
#include <string>

#include "engine/core/curve.h"
#include "framework/core/arguments.h"
#include "framework/core/performance_manager.h"
#include "framework/core/scene_names.h"
#include "missions/level_manager.h"
#include "profile/host/host_bridge.h"

namespace kestrova {

class Player;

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
    void OnFrame() override;
    void OnFocus(bool focused) override;

    LevelManager& MyLevelManager() { return *mLevelManager; }

    /// The hunter of the mission or of the range; null without one.
    kestrova::Player* Player() const;

    /// `PLAYING` from the start of a hunt until it ends or is left. Only then does its clock run.
    GameState CurrentState() const { return currentState; }
    void SetGameStateNone() { currentState = GameState::NONE; }

    // Into a mission, in the order of the steps.
    /// Leaves the menus: the energy is spent after `time1` seconds, and `time2` later they go.
    void SetLevel(const LevelData& levelData, float time1, float time2);

    /// Makes the hunter, if there is none yet, and gives him the weapon of this gear table.
    void CreaterPlayer(std::string_view name);
    void StartLevel();
    static void EndCaseCamera();

    /// An animal leaps at the hunter. The counter-attack's screen gets it as a `Ref<Animal>`.
    void StartAttack(Animal& attack);

    // Out of a mission.
    /// To the mission screen or another one, once it has ended; and from the pause screen.
    void SetNext();
    void SetNext(std::string stateName, Arguments list);
    void ExitGamein();

    /// Loads the current mission's scene again, for a retry or a continue.
    void Restart();

    /// Removes the animals, the hunter and the pooled effects. Every way out does this.
    void UnloadResources();

    /// The screen that the menu scene opens first, and its arguments.
    std::string CurrentStateStr = "UIMainMenu";
    Arguments parameterList;

    /// What the transit scene loads.
    std::string NextScenceName;

    /// What the developer's script `TestLoadS` loads.
    std::string ScenceName;

    /// The kill camera's bullet: progress over time, both 0..1.
    engine::Curve BulletMotionCurve;

    /// The taps that the present charge takes to counter.
    int NumButton = 0;

private:
    Routine StartNextScence(float time1, float time2, int energyCost);
    void LeaveFor(std::string sceneName);
    void MoveOnToNextMission();

    void OnLevelEnd(LevelState state);
    void LevelInternalEnd(LevelState state);
    void HandleLoss(const LevelData& mission);
    void HandleWin(const LevelData& mission);

    std::optional<LevelManager> mLevelManager;
    Ref<Component> mPlayer;
    GameState currentState = GameState::NONE;
};

/// The mission runner, which the first scene brings.
inline LevelManager& Missions() {
    assert(GameManger::Instance());
    return GameManger::Instance()->MyLevelManager();
}

}  // namespace kestrova
