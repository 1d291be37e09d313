#pragma once

#include <vector>

#include "content/data/achievement_data.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"

namespace kestrova {

/// The banner that slides in over any screen when a grade is reached, and then fades.
class ToastAchievementDialog final : public Component {
public:
    static void Describe(Description<ToastAchievementDialog>& type);

    /// Starts afresh if it is showing. `time` is in game seconds.
    void Init(const AchievementData& data, float time);

    std::vector<Ref<engine::ui::Sprite>> gradeSprites;
    Ref<engine::ui::PositionTween> tweenPosition;
    Ref<engine::ui::AlphaTween> tweenAlpha;

private:
    Routine Show(float time);
};

}  // namespace kestrova
