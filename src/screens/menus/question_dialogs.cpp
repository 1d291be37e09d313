/*
 * Fills one layout of title, message and buttons with different texts, and passes the player's
 * answer back to the opener. The `OpenDialog` overrides first give the callbacks to the base
 * class, then read a number from the arguments and call `Show` with the matching texts. A click
 * closes the dialog and then answers. For advice, a yes also lines up a screen through `SetNext`,
 * chosen by the failure type that was kept on opening.
 */
#include "screens/menus/question_dialogs.h"

#include "missions/game_manager.h"

namespace kestrova {
namespace {

constexpr float kYesBesideCancelX = 117.1f;

/// The tabs of the upgrade screen.
constexpr int kWeaponTab = 0;
constexpr int kGogglesTab = 1;
constexpr int kVehicleTab = 2;

constexpr const char* kDownloadFailedMessage =
    "Download failed due to network error.Please check your Internet connection and retry.";

}  // namespace

void QuestionDialog::Describe(Description<QuestionDialog>& type) {
    type.Inherit<Dialog>()
        .Field("UITitleNameLabel", &QuestionDialog::UITitleNameLabel)
        .Field("UIInfoLabel", &QuestionDialog::UIInfoLabel)
        .Field("UIOkNameLabel", &QuestionDialog::UIOkNameLabel)
        .Field("UICancelNameLabel", &QuestionDialog::UICancelNameLabel)
        .Field("YesButtonObject", &QuestionDialog::YesButtonObject)
        .Field("CancelButtonObject", &QuestionDialog::CancelButtonObject)
        .Method("ClickYes", &QuestionDialog::ClickYes)
        .Method("ClickCancel", &QuestionDialog::ClickCancel);
}

// Sets everything that differs between two uses, including the button's place, so nothing is left
// over from the texts shown before.
void QuestionDialog::Show(const Texts& texts) {
    UITitleNameLabel->text = texts.title;
    UIInfoLabel->text = texts.message;
    UIOkNameLabel->text = texts.yes;
    UICancelNameLabel->text = texts.cancel;

    const bool hasCancel = !texts.cancel.empty();
    CancelButtonObject->SetActive(hasCancel);
    Vec3 place = YesButtonObject->LocalPosition();
    // A lone yes button sits in the middle at x 0; beside a cancel button it moves to 117.1. Only
    // x changes, so the template's height and depth stay.
    place.x = hasCancel ? kYesBesideCancelX : 0;
    YesButtonObject->SetLocalPosition(place);
}

void QuestionDialog::ClickYes() {
    Dialog::CloseDialog();
    AnswerYes(0);
}

void QuestionDialog::ClickCancel() {
    // The base version is named outright. A virtual call would reach `YesOrNoDialog::CloseDialog`,
    // which calls this method again for a failed download, and the two would never end.
    Dialog::CloseDialog();
    AnswerNo(0);
}

void YesOrNoDialog::OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) {
    Dialog::OpenDialog(std::move(close), std::move(yes), std::move(no), objects);
    // Without a first argument the type is -1, which matches neither form, so no texts are set and
    // a yes leads nowhere further.
    type = objects.Get(0, -1);
    failureType = objects.Get(1, FailureType::NONE);
    if (type == kDownloadFailed)
        Show({kDownloadFailedTitle, kDownloadFailedMessage, "Retry", "Cancel"});
    if (type == kFailureAdvice) ShowAdvice();
}

void YesOrNoDialog::ShowAdvice() {
    // With the defaults the advice has an OK and no cancel button. The cases that only explain
    // something use them; those that offer a screen pass both texts.
    const auto advise = [this](std::string message, const char* yes = "OK", const char* no = "") {
        Show({"Notice!", std::move(message), yes, no});
    };

    switch (failureType) {
        case FailureType::WEAPON_TYPE:
            return advise(
                "Oops, seems like your gear is not suitalbe for this hunt. Try to change your "
                "gear!",
                "New Weapon", "NO");
        case FailureType::VISION_TYPE:
            return advise(
                "Hunter, seems like the old TVG is not suitable for your kestrova, come and "
                "see our new supplies.",
                "New Goggles", "NO");
        case FailureType::SHOOT_POSITION: {
            const LevelData* mission = Missions().CurrentLevelData();
            // The sentence needs a name to fill its gap. Without a mission or with an empty name
            // the dialog closes at once and answers no, which works here because the callbacks
            // were handed to the base before.
            if (!mission || mission->OrgameName().empty()) return ClickCancel();
            return advise(
                fmt::format("Oh, read the mission request more carefully. You are aiming for "
                            "the {} of your prey.",
                            mission->OrgameName()));
        }
        case FailureType::SHOOT_TARGET:
            return advise(
                "Um, you are not aiming for what we need. Seek for your objective more "
                "carefully and fire with a fatal shot!");
        case FailureType::WEAPON_UPGRADE:
            return advise(
                "Oops, your gun is short of fire. Upgrade gear to optimize for perfomance "
                "and get passed easily.",
                "Weapon Upgrade", "NO");
        case FailureType::CAR_UPGRADE:
            return advise(
                "Hmm, a vehicle with optimized performance could be a better parter.Try to "
                "upgrade the auto parts.",
                "Truck Upgrade", "NO");
        case FailureType::VISION_UPGRADE:
            return advise("Oh, your goggles seems to be under demanding. Go for an update!",
                          "Goggles Upgrade", "No");
        case FailureType::ABILITY:
            return advise(
                "Hmm, why not try to use props? Your hunt will be easier with Anesthetic "
                "Projectile , Coolant and Aim&Shoot.");
        case FailureType::NONE: return;
    }
}

// The base closes the dialog and gives the answer first; the next screen is set after that.
void YesOrNoDialog::ClickYes() {
    QuestionDialog::ClickYes();
    if (type == kFailureAdvice) FollowAdvice();
}

void YesOrNoDialog::CloseDialog() {
    // Goes through the cancel path so that the opener hears a no. `RegionDownloads`, for one,
    // forgets its failed region only on that answer.
    if (type == kDownloadFailed) return ClickCancel();
    Dialog::CloseDialog();
}

// Has to agree with the buttons in `ShowAdvice`: a failure type whose yes button names a screen
// needs a case here, and the others fall to the default and just close.
void YesOrNoDialog::FollowAdvice() const {
    const auto upgrade = [](int tab) {
        // Passes the tab to open and the current mission, so a `CAR_UPGRADE` failure opens the
        // screen with tab 2.
        GameManger::Instance()->SetNext("UIWeaponUpgrade", {tab, Missions().CurrentLevelData()});
    };

    switch (failureType) {
        case FailureType::WEAPON_TYPE:
        case FailureType::VISION_TYPE:
            return GameManger::Instance()->SetNext(
                "UIStore", {Missions().NeedWeaponClassId(), Missions().NeedWeaponClassRankId()});
        case FailureType::WEAPON_UPGRADE: return upgrade(kWeaponTab);
        case FailureType::CAR_UPGRADE: return upgrade(kVehicleTab);
        case FailureType::VISION_UPGRADE: return upgrade(kGogglesTab);
        default: return;
    }
}

void CommonDialog::OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) {
    Dialog::OpenDialog(std::move(close), std::move(yes), std::move(no), objects);
    const auto askToRemind = [this](std::string_view when) {
        Show({"Notification", fmt::format("Would you like to receive notification when {}?", when),
              "Yes", "No"});
    };

    // The numbers are those of `Type`, which has no 2. That number, like a missing argument, ends
    // in the default and leaves the labels untouched.
    switch (objects.Get(0, -1)) {
        case NetworkError:
            return Show({"Network Error", kDownloadFailedMessage, "Retry", "Cancel"});
        case NewMissions:
            return Show(
                {"New Missions Unlocked",
                 "Congratulations! You've passed all the Trials of Hunter.Sharpen your skills "
                 "in new missions now!",
                 "OK", "Cancel"});
        case PassReminder: return askToRemind("your Hunting Pass is full");
        case UpgradeReminder: return askToRemind("upgrade finished");
        default: return;
    }
}

}  // namespace kestrova
