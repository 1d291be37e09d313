/*
 * Shows the picture of the organ that the mission asks for, and moves on to the result when the
 * player confirms.
 */
#include "screens/hunt/organ_tips_dialog.h"

#include <algorithm>
#include <array>

#include "missions/game_manager.h"
#include "screens/hunt/hunt_context.h"

namespace kestrova {
namespace {

// The order must match the pictures in Organs, because names and pictures are paired by index.
constexpr std::array<std::string_view, 3> kOrganNames{"Lung", "Heart", "Brain"};

}  // namespace

void UIOrganTipsDialog::Describe(Description<UIOrganTipsDialog>& type) {
    type.Inherit<Dialog>()
        .Field("Organs", &UIOrganTipsDialog::Organs)
        .Method("ClickOk", &UIOrganTipsDialog::ClickOk);
}

void UIOrganTipsDialog::OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) {
    Dialog::OpenDialog(std::move(close), std::move(yes), std::move(no), objects);

    const LevelData* mission = Missions().CurrentLevelData();
    if (!mission || std::ranges::count(kOrganNames, mission->OrgameName()) == 0) return;
    // The shorter list sets the bound, so with two pictures assigned the third name is never
    // looked up. For "Heart" the picture at index 1 is shown and the others are hidden.
    for (std::size_t index = 0; index < std::min(Organs.size(), kOrganNames.size()); ++index) {
        Organs[index]->SetActive(kOrganNames[index] == mission->OrgameName());
    }
}

void UIOrganTipsDialog::ClickOk() {
    AnswerYes(0);
    CloseDialog();
    GoNextState(hunt::kResult);
}

void UIOrganTipsDialog::CloseDialog() {
    CloseForGood();
}

}  // namespace kestrova
