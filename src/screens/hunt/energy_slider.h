#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// Shows a value as a row of segments, which it makes as its children. Those that are lost or
/// gained blink, in real time. Widths are for a screen 800 units wide, and grow with a wider one.
class EnergySlider final : public Component {
public:
    static void Describe(Description<EnergySlider>& type);

    /// Makes `len` segments and lights the first `current`. Call it once.
    void CreateSlider(int len, int current);
    void UpdateSlider(int len);

    std::shared_ptr<engine::ui::Atlas> allAtlas;
    std::string spriteName = "Mainplay_info_energy2";
    float width = 10;
    float height = 22;
    float intervalWidth = 8;

    /// The first segment's middle: a share of the screen's width from its left, and of 480 units
    /// above this object.
    float startx = 0.5f;
    float starty = 0.5f;

    /// A sprite with tweens, which is played over a change. May be null.
    Ref<SceneObject> EnergyEffect;

private:
    Vec3 PlaceOf(float segment) const;
    void PlayEffect(float segment) const;
    void Show(int first, int end, float brightness) const;

    /// Takes these segments, after a wait, through a blink that leaves them lit or dark.
    Routine Blink(int first, int end, bool isGained);

    std::vector<Ref<engine::ui::Sprite>> array;
    int currentLen = 0;
    float currentWidth = 0;
    float widthRatio = 1;
};

}  // namespace kestrova
