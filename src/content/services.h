#pragma once

#include <string>
#include <string_view>

#include "content/data/gear_state.h"
#include "engine/core/service.h"
#include "engine/core/wall_clock.h"

namespace kestrova {

class Node;

/// What the content needs of the tiers that are built on it. Each default is the answer of a game
/// that lacks the part in question.
class ContentServices : public engine::Service<ContentServices> {
public:
    virtual ~ContentServices() = default;

    // The profile.
    virtual GearState GearStateOf(std::string_view /*tableName*/) { return {}; }
    virtual engine::UtcTime FirstStartTime() { return engine::WallClock::Get().UtcNow(); }
    virtual int OfferWeek() { return 0; }
    virtual int TipIndex() { return 0; }
    virtual void SaveTipIndex(int /*index*/) {}
    virtual bool LowestDeviceUsesLowScenes() { return true; }
    virtual std::string WeaponInUse() { return {}; }
    virtual int WeaponModelsToKeep() { return 0; }
    virtual void InitAchievement() {}

    // What the loading screens use.
    virtual std::string NextScenceName() { return {}; }
    virtual double LoadingStartTime() { return 0; }
    virtual void SetLoadingStartTime(double /*realTime*/) {}
    virtual void HideFakeLoading() {}
    virtual void StopAllSounds(float /*fadeSeconds*/) {}

    // The mission's navigation nodes.
    virtual Node* GetLevelNode(int /*regionIndex*/, std::string_view /*name*/) { return nullptr; }
};

}  // namespace kestrova
