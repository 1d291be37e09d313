#pragma once

#include "engine/core/service.h"

namespace kestrova {

struct AchievementData;

/// What the profile needs of the screens. Each default is the answer of a scene without a top bar.
class ProfileServices : public engine::Service<ProfileServices> {
public:
    virtual ~ProfileServices() = default;

    virtual bool IsTopBarShown() { return false; }
    virtual void ToastAchievement(const AchievementData& /*data*/, float /*seconds*/) {}
};

}  // namespace kestrova
