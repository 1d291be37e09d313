#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace engine {

/// A component that moves things after all frame steps and before the late ones, so that what a
/// frame step starts shows in the same frame.
class Animated : public Component {
public:
    void OnEnable() override;

protected:
    virtual void Animate(float gameSeconds) = 0;

private:
    friend class Animations;

    bool listed_ = false;
};

/// Steps every running `Animated`, and registers this folder's components and loaders.
class Animations : public Service<Animations> {
public:
    Animations();

    void Step();

private:
    friend class Animated;

    std::vector<Ref<Animated>> listed_;
};

}  // namespace engine
