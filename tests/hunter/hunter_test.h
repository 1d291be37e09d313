#pragma once

#include <gmock/gmock.h>

#include "animals/animal.h"
#include "animals/animal_factory.h"
#include "content/data/data_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "game_support/game_test.h"
#include "hunter/animal_answers.h"
#include "hunter/player.h"
#include "hunter/services.h"
#include "missions/game_manager.h"

namespace kestrova {

/// Stands in for the mission runner, and must be there before the game is wired.
struct FakeMission : HunterServices, HunterAnswers {
    const LevelData* CurrentMission() override { return &level; }
    const LevelData* CurrentLevelData() override { return &level; }
    engine::Curve BulletMotionCurve() override { return GameManger::Instance()->BulletMotionCurve; }
    bool MustSuccess(const LevelData&) override { return mustSucceed; }
    bool isNeedStartLastCamera(const AnimalData&, const ShotInfo&) override { return killDecides; }
    int NumButton() override { return 2; }
    float CurrentVigilanceTime() override { return alarmed ? 1 : 0; }
    void SetCurrentVigilanceTime(float level) override { alarmed = level == 1; }

    LevelData level;
    bool mustSucceed = false;
    bool killDecides = false;
    bool alarmed = false;
};

struct MissionHolder {
    FakeMission mission;
};

/// The shipped rig, weapons and animals on flat ground. The hunter's path runs ten metres along x
/// through the origin, looking along +z.
class HunterTest : protected MissionHolder, public support::GameTest {
protected:
    using Touch = Player::TouchEvent;

    explicit HunterTest(PerformanceLevel tier = PerformanceLevel::Hight);

    /// Makes the hunter, and waits until it has that weapon ready at the hip.
    void Arm(std::string_view tableName);

    /// One frame with that input.
    void Press(Touch input);
    void Aim();

    /// Broadside on, with the middle of its body at that place on the ground.
    Animal& Place(std::string_view species, const Vec2& ground);

    /// Turns the path, so that the hunter looks at the point.
    void LookAt(const Vec3& point);

    template <class Condition>
    bool RunUntil(Condition holds, double seconds = 20) {
        for (double time = 0; time < seconds && !holds(); time += support::kFrameSeconds) {
            RunFrames();
        }
        return holds();
    }

    /// The weapon's states from now until it is idle again.
    std::vector<WeaponState> StatesUntilIdle();

    static PlayerCamera& Rig() { return *PlayerCamera::Instance(); }
    static Player& Hunter() { return *Player::Current(); }
    static Weapon& Gun() { return *Hunter().Weapon(); }
    static bool IsDrawn(SceneObject& model) {
        return model.GetComponentInChildren<engine::Renderer>()->IsEnabled();
    }

    Ref<SceneObject> stage;
    Ref<SceneObject> scope;
    std::vector<std::string> sounds;
};

}  // namespace kestrova
