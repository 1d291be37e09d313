#include "engine/animation/animations.h"

#include <algorithm>
#include <utility>

#include "engine/animation/clip_player.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_type.h"

namespace engine {

void Animated::OnEnable() {
    if (!std::exchange(listed_, true)) Animations::Get().listed_.emplace_back(this);
}

Animations::Animations() {
    ComponentRegistry::Get().Add<ClipPlayer>("ClipPlayer");
    Resources::Get().AddLoader<AnimationClip>(".clip.yaml", [](const ResourceFile& file) {
        return AnimationClip::FromData(file.Yaml());
    });
}

void Animations::Step() {
    // A lower time scale counts at once. The frame that pauses the game also starts clips at speed
    // 1 / scale, and one unscaled step would carry those straight to their end.
    const Time& time = Time::Get();
    const float seconds = std::min(time.Delta(), time.RealDelta() * time.Scale());

    // By index: a clip's event may bring up more.
    for (std::size_t i = 0; i < listed_.size(); ++i) {
        Animated* animated = listed_[i];
        if (animated && animated->IsRunning()) animated->Animate(seconds);
    }
    std::erase_if(listed_, [](Animated* animated) {
        if (animated) animated->listed_ = animated->IsRunning();
        return !animated || !animated->listed_;
    });
}

}  // namespace engine
