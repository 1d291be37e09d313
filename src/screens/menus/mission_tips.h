#pragma once

#include "content/data/level_data.h"
#include "engine/ui/label.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// Says in a picture and a line what kind of hunt a mission is. Any of its parts may be missing.
class UIShowMissionTips final : public Component {
public:
    static void Describe(Description<UIShowMissionTips>& type);

    void UpdateShow(const LevelData& mission) const;

    Ref<engine::ui::Label> showTipsLabel;
    /// The pictures for a hunt on foot and for one from a vehicle.
    Ref<SceneObject> UIMenShow;
    Ref<SceneObject> UICarShow;
};

/// Marks for a menu's template, which do nothing.
class ShowMissionAnim final : public Component {};
class ShowMissionManager final : public Component {};
class UIMainEventHandler final : public Component {};

}  // namespace kestrova
