#pragma once

#include <vector>

#include "engine/ui/widget.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// The crosshair: four arms that fly apart with each shot and settle again. Weapons find it by its
/// object's name, "SightReticle". Radii are in half screen heights.
class SightReticle final : public Component {
public:
    static void Describe(Description<SightReticle>& type);

    void OnFrame() override;

    /// It starts wide.
    void InitReticle(float min, float max);
    void SetDeccSpeed(float speed) { deccSpeed = speed; }
    void ApplyRecoil(float num);

    /// Red and tight on a target; otherwise white and a little wider.
    void TargetInSight(bool In);

    float Alpha() const;
    void SetAlpha(float alpha);
    void SetVisual(bool enable) { Object().SetActive(enable); }

    float MinRadius() const { return mMinRadius; }
    float CurrentRadius() const { return mCurrentRadius; }

    /// Half the cone that the settled crosshair spans at the hip, in radians.
    float Angeldeg() const { return mAngeldeg; }

    /// Left, right, top and bottom. Each arm's own widget is tinted and faded.
    std::vector<Ref<engine::ui::Widget>> ReticleFour;

private:
    float mCurrentRadius = 0;
    float mMinRadius = 0;
    float mMaxRadius = 0;
    float mOrginMinRadius = 0;
    float deccSpeed = 0;
    float mAngeldeg = 0;
};

}  // namespace kestrova
