#pragma once

#include "engine/core/service.h"

namespace kestrova {

struct LevelData;

/// What the missions need of the tutorial. Each default is the answer of a game without one.
class MissionServices : public engine::Service<MissionServices> {
public:
    virtual ~MissionServices() = default;

    /// A lesson that cannot be lost: its clock runs out without effect.
    virtual bool MustSuccess(const LevelData& /*mission*/) { return false; }

    /// Ends the tip about the stun grenade, if that is showing.
    virtual void EndAnestheticTips() {}
};

}  // namespace kestrova
