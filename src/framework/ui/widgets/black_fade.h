#pragma once

#include "engine/ui/label.h"
#include "framework/core/singleton.h"

namespace kestrova {

/// The overlay that dims a scene between screens and while the goggles go on.
class BlackAnimFadeInOutControl final : public SingletonVelmor<BlackAnimFadeInOutControl> {
public:
    static void Describe(Description<BlackAnimFadeInOutControl>& type);

    void OnWake() override;

    /// With `isIn` the picture comes in, so the black goes out. At real speed, also in a paused
    /// game.
    void PlayAnim(bool isIn);
    void StopAnim();
    void SetAlpha(float t);

    /// Half dark, or gone.
    void SetActive(bool enable);

    /// Hidden on the top tier, which loads too quickly for it to be read. May be null.
    Ref<engine::ui::Label> labelLoading;
};

}  // namespace kestrova
