#pragma once

#include "content/data/level_data.h"
#include "content/data/region_data.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// The sheet under the mission screen's carousel: the chosen mission, or else what the region is
/// like and what it takes to get there.
class MissionBriefing final : public Component {
public:
    static void Describe(Description<MissionBriefing>& type);

    /// Null leaves the sheet blank.
    void ShowUnlcokMissionInfo(const LevelData* mission) const;

    /// `gate` is the region whose medals unlock this one; null when it is unlocked already.
    void ShowRegionInfo(const RegionData& region, const RegionData* gate) const;

    /// The first column, and the heading of the second.
    Ref<engine::ui::Label> misssionObjectTitleLabel;
    Ref<engine::ui::Label> missionObjectLabel;
    Ref<engine::ui::Label> missionKindOTitleLabel;

    /// The rest, for a mission.
    Ref<SceneObject> Container_rewardObject;
    Ref<engine::ui::Sprite> missionKindInfoSprite;
    Ref<engine::ui::Label> missionKindInfoLabel;
    Ref<engine::ui::Label> missionBounsLable;
    Ref<SceneObject> UnlockStarObject;
    Ref<engine::ui::Label> missionUnlockStarLabel;

    /// The rest, for a locked region and for one that only lacks its download.
    Ref<SceneObject> Container_unlock_tips;
    Ref<engine::ui::Label> container_unlock_tips_label;
    Ref<engine::ui::Label> container_unlock_tips_info_label;
    Ref<SceneObject> Container_unlocked_tips;

private:
    /// `part` may be null.
    void ShowOnly(const SceneObject* part) const;
};

}  // namespace kestrova
