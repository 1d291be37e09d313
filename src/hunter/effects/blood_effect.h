#pragma once

#include <vector>

#include "framework/core/vocabulary.h"

namespace engine::ui {
class Tween;
}

namespace kestrova {

/// The screen's stains while an animal mauls the hunter: three bursts of tweens, then a fade.
///
/// Its clock starts when it is enabled. Any of the tweens may be missing.
class BloodEffect final : public Component {
public:
    static void Describe(Description<BloodEffect>& type);

    void SetTime(float time1, float time2, float time3, float time4);

    void OnEnable() override;
    void OnFrame() override;

    Ref<engine::ui::Tween> FirstTweener1, FirstTweener2;
    Ref<engine::ui::Tween> SecondTweener1, SecondTweener2, SecondTweener3;
    Ref<engine::ui::Tween> ThirdTweener1, ThirdTweener2;
    Ref<engine::ui::Tween> UIWidgerTweener;

    /// When each stage begins.
    float firstTime = 0;
    float secondTime = 0;
    float thirdTime = 0;
    float fourTime = 0;

private:
    struct Stage {
        float time = 0;
        std::vector<Ref<engine::ui::Tween>> tweens;
    };

    std::vector<Stage> Stages() const;

    float currentTime = 0;

    /// How many stages have begun.
    std::size_t state = 0;
};

}  // namespace kestrova
