/*
 * Picks one line of text and one of two pictures for a mission. Nothing is kept between calls, so
 * the parts show the mission that was passed last.
 */
#include "screens/menus/mission_tips.h"

#include "engine/scene/scene_object.h"

namespace kestrova {
namespace {

const char* TipFor(const LevelData& mission) {
    using enum LevelData::MissionMode;
    // The mode decides before the animal does, so a bird hunt in the special mode gets the
    // predator line.
    if (mission.missionMode == SpecialMode) return "Hunt dangerous predators, good luck.";
    if (mission.missionMode == ChallengeMode) {
        return "Challenge your hunting skills, break your limits.";
    }
    // Birds are tested before vehicles, so a bird hunt from a vehicle gets the shotgun line.
    if (mission.animType == AnimalData::AnimalType::Bird) {
        return "Shoot down birds with your shotgun.";
    }
    if (mission.IsRide()) return "Shoot animals on your high-speed ORV.";
    return "Hiding in the wild, sneaking among your prey.";
}

}  // namespace

void UIShowMissionTips::Describe(Description<UIShowMissionTips>& type) {
    type.Field("showTipsLabel", &UIShowMissionTips::showTipsLabel)
        .Field("UIMenShow", &UIShowMissionTips::UIMenShow)
        .Field("UICarShow", &UIShowMissionTips::UICarShow);
}

void UIShowMissionTips::UpdateShow(const LevelData& mission) const {
    if (UIMenShow) UIMenShow->SetActive(!mission.IsRide());
    if (UICarShow) UICarShow->SetActive(mission.IsRide());
    if (showTipsLabel) showTipsLabel->text = TipFor(mission);
}

}  // namespace kestrova
