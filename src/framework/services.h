#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "framework/core/arguments.h"

namespace kestrova {

/// The paths of the templates that a weapon's shots show.
struct WeaponEffects {
    std::string fire;
    std::string shot;
    std::string bullet;
};

/// What the framework needs of the tiers that are built on it. Each default is the answer of a game
/// that lacks the part in question.
class FrameworkServices : public engine::Service<FrameworkServices> {
public:
    virtual ~FrameworkServices() = default;

    // The profile, its host and its sound.
    virtual void InitPerformanceParm() {}
    virtual void SetShowFiveStarState(int /*index*/) {}
    virtual void FlurrySend(std::string_view /*event*/, std::string_view /*key*/,
                            std::string_view /*value*/) {}
    virtual void PlaySound(std::string_view /*name*/) {}
    virtual std::optional<WeaponEffects> EffectsOfWeaponInUse() { return std::nullopt; }

    // The scene's light control, top bar and tutorial.
    virtual void SetAmbientColor(bool /*open*/) {}
    virtual void EnterTopMenu(std::string_view /*name*/, const Arguments& /*objects*/) {}
    virtual bool IsGuideRunning() { return false; }
};

}  // namespace kestrova
