/*
 * Draws one region's page in the mission carousel: the region's state, its mode cards and its
 * progress. ShowRegion chooses between the cards and a closed picture with a reason, and ShowSlots
 * fills the cards, the campaign line and the challenge marks from a MissionSlots. Pages and cards
 * keep no record of the region; what was drawn last is read back from the widgets, as GetTexture
 * and Shade do to skip needless work.
 */
#include "screens/menus/mission_page.h"

#include <fmt/format.h>

#include "content/assets/texture_load.h"
#include "framework/core/shared_colors.h"
#include "missions/mission_choice.h"
#include "profile/player_data_manager.h"

namespace kestrova {
namespace {

using Mode = LevelData::MissionMode;

// Added to the picture's depth when it turns grey and taken off again when its colour returns.
constexpr int kGrayDepth = 15;

// The texture is looked up just when the name differs, so redrawing the same region costs no
// second lookup.
void GetTexture(const std::string& name, engine::ui::Picture& picture) {
    if (picture.TextureName() != name) picture.texture = TextureLoad::Instance().GetTexture(name);
}

int MissionsWon(const std::string& region, Mode mode) {
    return PlayerDataManager::GetRegionLevelProgress(PlayerDataManager::ProgressKey(region, mode));
}

}  // namespace

void MissionCard::Describe(Description<MissionCard>& type) {
    type.Field("MissionGameModeIcon", &MissionCard::MissionGameModeIcon)
        .Field("gloss", &MissionCard::gloss)
        .Field("SpritEffect", &MissionCard::SpritEffect)
        .Field("captions", &MissionCard::captions)
        .Field("ink", &MissionCard::ink)
        .Field("selectedInk", &MissionCard::selectedInk)
        .Field("costObject", &MissionCard::costObject)
        .Field("MissionEnergyCostLabel", &MissionCard::MissionEnergyCostLabel)
        .Field("GameModeUnlockObject", &MissionCard::GameModeUnlockObject);
}

void MissionCard::Show(const MissionSlots& slots, int slot) const {
    // Slots count from 0 and picture names from 01, so slot 2 uses the name ending in "_mode_03".
    GetTexture(fmt::format("{}_mode_{:02}", slots.Region(), slot + 1), *MissionGameModeIcon);
    // The gloss is a copy of the picture, so it has to follow each change of texture.
    gloss->texture = MissionGameModeIcon->texture;
    Shade(slots.IsAvailable(slot));
    if (GameModeUnlockObject) GameModeUnlockObject->SetActive(!MissionSlots::IsUnlocked(slot));

    const LevelData* mission = slots.Mission(slot);
    costObject->SetActive(mission != nullptr);
    if (mission) MissionEnergyCostLabel->text = fmt::format("x{}", mission->energyCost);

    // An empty slot is not highlighted even if it is the selected one.
    const bool isSelected = mission && slot == slots.Selected();
    SpritEffect->SetActive(isSelected);
    MissionGameModeIcon->color = isSelected ? MyColor::hightColor : MyColor::normalColor;
    for (engine::ui::Widget* caption : captions) caption->color = isSelected ? selectedInk : ink;
}

void MissionCard::Shade(bool isAvailable) const {
    const bool isGray = MissionGameModeIcon->ShaderName() == engine::ui::kGrayShader;
    // The current shader serves as the record of the card's state. Grey and unavailable, or
    // coloured and available, already agree, and leaving here keeps repeated calls from shifting
    // the depth again. A picture at depth 10 goes to 25 when it turns grey and back to 10
    // afterwards, however often Show runs in between.
    if (isGray != isAvailable) return;

    const std::string_view shader = isGray ? engine::ui::kColoredShader : engine::ui::kGrayShader;
    MissionGameModeIcon->SetShader(shader);
    MissionGameModeIcon->depth += isGray ? -kGrayDepth : kGrayDepth;
    gloss->SetShader(shader);
}

void MissionPage::Describe(Description<MissionPage>& type) {
    type.Field("MapItem", &MissionPage::MapItem)
        .Field("MapNameLabel", &MissionPage::MapNameLabel)
        .Field("MissioModeBkSprite", &MissionPage::MissioModeBkSprite)
        .Field("closedObject", &MissionPage::closedObject)
        .Field("regionPicture", &MissionPage::regionPicture)
        .Field("lockStateObject", &MissionPage::lockStateObject)
        .Field("comingSoonObject", &MissionPage::comingSoonObject)
        .Field("UnlockState_NODownloadedObject", &MissionPage::UnlockState_NODownloadedObject)
        .Field("UnlockState_DownloadedObject", &MissionPage::UnlockState_DownloadedObject)
        .Field("cards", &MissionPage::cards)
        .Field("UnlockStarHaveNumLabel", &MissionPage::UnlockStarHaveNumLabel)
        .Field("MissionProgressLabel", &MissionPage::MissionProgressLabel)
        .Field("LevelModeRewardObject", &MissionPage::LevelModeRewardObject)
        .Field("LevelModeRewardLabel", &MissionPage::LevelModeRewardLabel)
        .Field("LevelCompleteObject", &MissionPage::LevelCompleteObject)
        .Field("BossModeCurrentIcon", &MissionPage::BossModeCurrentIcon)
        .Field("BossModeMaskTexture", &MissionPage::BossModeMaskTexture)
        .Field("BossCompleteObject", &MissionPage::BossCompleteObject);
}

// A closed region shows exactly one reason. Unlocked but not downloaded asks for the download;
// locked, downloaded and not isPrepare is coming soon; any other locked region gets the lock,
// including one that is neither downloaded nor prepared.
void MissionPage::ShowRegion(const RegionData& region, bool isUnlocked, bool isDownloaded) const {
    const bool isOpen = isUnlocked && isDownloaded;
    const bool isAnnounced = !isUnlocked && isDownloaded && !region.isPrepare;
    UnlockState_DownloadedObject->SetActive(isOpen);
    closedObject->SetActive(!isOpen);
    UnlockState_NODownloadedObject->SetActive(isUnlocked && !isDownloaded);
    lockStateObject->SetActive(!isUnlocked && !isAnnounced);
    comingSoonObject->SetActive(isAnnounced);

    MapNameLabel->text = region.RegionName;
    // A region that is only announced has no art yet.
    MissioModeBkSprite->sprite = region.isPrepare ? region.RegionName + "_InfoBG" : "";
    // The picture belongs to the closed view, so an open region does not load it.
    if (!isOpen) GetTexture(region.RegionName + "_scence_show", *regionPicture);
}

void MissionPage::ShowSlots(const MissionSlots& slots) const {
    UnlockStarHaveNumLabel->text =
        std::to_string(PlayerDataManager::GetHaveStarCount(slots.Region()));
    // The smaller count bounds the loop, so a page with fewer cards than slots works and surplus
    // cards are left alone.
    for (int slot = 0; slot < std::min<int>(std::ssize(cards), MissionSlots::kCount); ++slot) {
        cards[slot]->Show(slots, slot);
    }
    ShowCampaign(slots);
    ShowChallenge(slots);
}

void MissionPage::ShowCampaign(const MissionSlots& slots) const {
    const int count = MissionChoice::GetCurrentLevelModeCount(slots.Region(), Mode::LevelMode);
    // Shows the number of the mission to play next, capped at the last one. With 10 missions, 4
    // won reads "5/10", and 10 won gives min(10, 9) + 1, so "10/10" and not "11/10". With no
    // missions it comes to "0/0".
    const int next = std::min(MissionsWon(slots.Region(), Mode::LevelMode), count - 1) + 1;
    MissionProgressLabel->text = fmt::format("{}/{}", next, count);

    const LevelData* mission = slots.Mission(MissionSlots::Campaign);
    LevelModeRewardObject->SetActive(mission != nullptr);
    // No mission in the campaign slot is taken to mean that the campaign is finished.
    LevelCompleteObject->SetActive(!mission);
    if (mission) LevelModeRewardLabel->text = std::to_string(mission->bounsValue);
}

void MissionPage::ShowChallenge(const MissionSlots& slots) const {
    const int won = MissionsWon(slots.Region(), Mode::ChallengeMode);
    for (int mark = 0; mark < std::ssize(BossModeMaskTexture); ++mark) {
        BossModeMaskTexture[mark]->sprite = slots.Region() + "_locked";
        // The mark at index won is the next challenge and stays clear along with those before it.
        // With 2 won, marks 0 to 2 are uncovered and those from 3 on are masked.
        BossModeMaskTexture[mark]->Object().SetActive(won < mark);
    }

    const LevelData* mission = slots.Mission(MissionSlots::Challenge);
    BossCompleteObject->SetActive(!mission);
    BossModeCurrentIcon->SetEnabled(slots.IsAvailable(MissionSlots::Challenge));
    // With no mission there is no target to name a picture after, so the icon keeps its earlier
    // texture.
    if (mission) GetTexture(mission->target + "_boss", *BossModeCurrentIcon);
}

}  // namespace kestrova
