#pragma once

#include <vector>

#include "content/data/region_data.h"
#include "engine/ui/anchor.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "framework/core/vocabulary.h"
#include "screens/menus/mission_slots.h"

namespace kestrova {

/// The card of one mode on a `MissionPage`.
class MissionCard final : public Component {
public:
    static void Describe(Description<MissionCard>& type);

    void Show(const MissionSlots& slots, int slot) const;

    /// The mode's picture, which is tinted by the selection and covers the captions while it is
    /// grey; and an untinted copy, which keeps it from getting too dark.
    Ref<engine::ui::Picture> MissionGameModeIcon;
    Ref<engine::ui::Picture> gloss;

    /// The selection's paper, and the captions that take `selectedInk` on it.
    Ref<SceneObject> SpritEffect;
    std::vector<Ref<engine::ui::Widget>> captions;
    Color ink;
    Color selectedInk;

    /// The cost is hidden without a mission.
    Ref<SceneObject> costObject;
    Ref<engine::ui::Label> MissionEnergyCostLabel;

    /// The lock. Null on the card that is always open.
    Ref<SceneObject> GameModeUnlockObject;

private:
    void Shade(bool isAvailable) const;
};

/// One region in the mission screen's carousel.
class MissionPage final : public Component {
public:
    static void Describe(Description<MissionPage>& type);

    /// In widths of the screen; 0 is shown.
    void PlaceAt(float offset) const { MapItem->relativeOffset.x = offset; }

    void ShowRegion(const RegionData& region, bool isUnlocked, bool isDownloaded) const;
    void ShowSlots(const MissionSlots& slots) const;

    Ref<engine::ui::Anchor> MapItem;
    Ref<engine::ui::Label> MapNameLabel;
    Ref<engine::ui::Sprite> MissioModeBkSprite;

    /// In place of the cards: the region's picture, and over it one reason why it cannot be played.
    Ref<SceneObject> closedObject;
    Ref<engine::ui::Picture> regionPicture;
    Ref<SceneObject> lockStateObject;
    Ref<SceneObject> comingSoonObject;
    Ref<SceneObject> UnlockState_NODownloadedObject;

    /// The cards, one for each slot, and what goes with them.
    Ref<SceneObject> UnlockState_DownloadedObject;
    std::vector<Ref<MissionCard>> cards;
    Ref<engine::ui::Label> UnlockStarHaveNumLabel;

    Ref<engine::ui::Label> MissionProgressLabel;
    Ref<SceneObject> LevelModeRewardObject;
    Ref<engine::ui::Label> LevelModeRewardLabel;
    Ref<SceneObject> LevelCompleteObject;

    /// The next challenge's quarry, and the locks on the marks of those after it.
    Ref<engine::ui::Picture> BossModeCurrentIcon;
    std::vector<Ref<engine::ui::Sprite>> BossModeMaskTexture;
    Ref<SceneObject> BossCompleteObject;

private:
    void ShowCampaign(const MissionSlots& slots) const;
    void ShowChallenge(const MissionSlots& slots) const;
};

}  // namespace kestrova
