/*
 * Fills the sheet under the mission carousel with either a mission or a region. Both Show methods
 * write the shared headings and first column, then let ShowOnly pick which of three containers is
 * visible, so either can follow the other without leaving the wrong container up. Details are
 * written just for the container in view.
 */
#include "screens/menus/mission_briefing.h"

#include <fmt/format.h>

#include "content/data/data_manager.h"
#include "engine/core/text.h"
#include "missions/mission_texts.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

/// The green that marks an organ is too pale for paper.
constexpr std::string_view kHighlight = "[65ea37]";
constexpr std::string_view kHighlightOnPaper = "[2C6B1E]";

struct MissionKind {
    const char* sprite;
    const char* text;
};

// The first match wins, so a ride after birds is still Rapid Hunting, and a bird mission in wave
// mode is Bird Hunting.
MissionKind KindOf(const LevelData& mission, const AnimalData* quarry) {
    if (mission.IsRide()) return {"mission mode_car", "Rapid Hunting"};
    if (mission.animType == AnimalData::AnimalType::Bird) {
        return {"mission mode_birds", "Bird Hunting"};
    }
    if (mission.gameMode == LevelData::GameMode::Wave_Mode) {
        return {"mission mode_rush", "Hunting Migerate"};
    }
    // Danger needs a known quarry and two values that are not negative. Zero is enough: 0 and 0
    // give Aggressive Hunting, while -1 in either gives Designated Hunting.
    if (mission.attackPlayerValue < 0 || !quarry || quarry->attackChance < 0) {
        return {"mission mode_normal", "Designated Hunting"};
    }
    return {"mission mode_danger", "Aggressive Hunting"};
}

}  // namespace

// The Show methods use these references without a null check, so the sheet needs them bound before
// it is filled.
void MissionBriefing::Describe(Description<MissionBriefing>& type) {
    using Self = MissionBriefing;
    type.Field("misssionObjectTitleLabel", &Self::misssionObjectTitleLabel)
        .Field("missionObjectLabel", &Self::missionObjectLabel)
        .Field("missionKindOTitleLabel", &Self::missionKindOTitleLabel)
        .Field("Container_rewardObject", &Self::Container_rewardObject)
        .Field("missionKindInfoSprite", &Self::missionKindInfoSprite)
        .Field("missionKindInfoLabel", &Self::missionKindInfoLabel)
        .Field("missionBounsLable", &Self::missionBounsLable)
        .Field("UnlockStarObject", &Self::UnlockStarObject)
        .Field("missionUnlockStarLabel", &Self::missionUnlockStarLabel)
        .Field("Container_unlock_tips", &Self::Container_unlock_tips)
        .Field("container_unlock_tips_label", &Self::container_unlock_tips_label)
        .Field("container_unlock_tips_info_label", &Self::container_unlock_tips_info_label)
        .Field("Container_unlocked_tips", &Self::Container_unlocked_tips);
}

// Matches by address, so null equals none of the containers and hides all three.
void MissionBriefing::ShowOnly(const SceneObject* part) const {
    for (SceneObject* one :
         {Container_rewardObject, Container_unlock_tips, Container_unlocked_tips}) {
        one->SetActive(one == part);
    }
}

void MissionBriefing::ShowUnlcokMissionInfo(const LevelData* mission) const {
    misssionObjectTitleLabel->text = "Mission";
    missionKindOTitleLabel->text = "Mission Types";
    ShowOnly(mission ? Container_rewardObject.Get() : nullptr);
    // The first column is emptied because it may still hold the tips of a region shown before. The
    // two headings stay.
    if (!mission) return missionObjectLabel->text.clear();

    const AnimalData* quarry = DataManager::GetAnimData(mission->target);
    // The objective text arrives with colour codes in it, and just the one for the organ's green
    // is swapped; a text without that code passes through unchanged. The quarry may be null here,
    // which KindOf allows for.
    missionObjectLabel->text = engine::ReplaceAll(StringUtil::GetObjectInfoStr(*mission, quarry),
                                                  kHighlight, kHighlightOnPaper);
    const MissionKind kind = KindOf(*mission, quarry);
    missionKindInfoSprite->sprite = kind.sprite;
    missionKindInfoLabel->text = kind.text;

    missionBounsLable->text = std::to_string(mission->bounsValue);
    // A mission worth no medals hides the star, though its label is still written.
    UnlockStarObject->SetActive(mission->medalValue > 0);
    missionUnlockStarLabel->text = std::to_string(mission->medalValue);
}

void MissionBriefing::ShowRegionInfo(const RegionData& region, const RegionData* gate) const {
    misssionObjectTitleLabel->text = region.RegionName;
    missionObjectLabel->text = region.Tips;
    missionKindOTitleLabel->text = "Unlock Need";
    ShowOnly(gate ? Container_unlock_tips : Container_unlocked_tips);
    // Without a gate the labels below belong to a hidden container and may keep old text.
    if (!gate) return;

    container_unlock_tips_info_label->text = StringUtil::GetUnlockInfo(*gate, gate->unlockStarNum);
    // Medals are counted in the gate's region, not in the locked one: 12 held there of 20 needed
    // reads "12/20".
    container_unlock_tips_label->text = fmt::format(
        "{}/{}", PlayerDataManager::GetHaveStarCount(gate->RegionName), gate->unlockStarNum);
}

}  // namespace kestrova
