#pragma once

#include "engine/core/curve.h"
#include "engine/core/service.h"

namespace kestrova {

struct LevelData;

/// What the hunter needs of the tiers that are built on it. Each default is the answer of a game
/// that lacks the part in question.
class HunterServices : public engine::Service<HunterServices> {
public:
    virtual ~HunterServices() = default;

    // The mission runner. Its record is null before the first mission, and outlasts each one.
    virtual const LevelData* CurrentMission() { return nullptr; }
    virtual bool IsMissionPlaying() { return true; }

    // The game manager.
    virtual engine::Curve BulletMotionCurve() { return {{0, 0, {}, {}}, {1, 1, {}, {}}}; }

    // The tutorial.
    virtual bool MustSuccess(const LevelData& /*mission*/) { return false; }
};

/// The mission that the hunter is on; null in the menu scene, whose range belongs to none.
const LevelData* MissionInScene();

}  // namespace kestrova
