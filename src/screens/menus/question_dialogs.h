#pragma once

#include <string>

#include "engine/ui/label.h"
#include "framework/ui/dialog.h"
#include "missions/failure_reason.h"

namespace kestrova {

/// A title, a message and one or two buttons. Its first argument is a number that picks the texts.
///
/// It closes before it answers, so that an answer may open it again.
class QuestionDialog : public Dialog {
public:
    struct Texts {
        std::string title;
        std::string message;
        std::string yes;

        /// Empty for a single button.
        std::string cancel;
    };

    static void Describe(Description<QuestionDialog>& type);

    virtual void ClickYes();
    void ClickCancel();

    Ref<engine::ui::Label> UITitleNameLabel;
    Ref<engine::ui::Label> UIInfoLabel;
    Ref<engine::ui::Label> UIOkNameLabel;
    Ref<engine::ui::Label> UICancelNameLabel;
    Ref<SceneObject> YesButtonObject;
    Ref<SceneObject> CancelButtonObject;

protected:
    void Show(const Texts& texts);
};

/// Reports a failed download, or advises a player who has lost a mission. The advice takes the
/// `FailureType` as its second argument, and its yes leads to the gear that would help.
class YesOrNoDialog final : public QuestionDialog {
public:
    static constexpr int kDownloadFailed = 0;
    static constexpr int kFailureAdvice = 1;

    /// The download-failure form's title.
    static constexpr const char* kDownloadFailedTitle = "DOWNLOAD FAILED";

    void OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) override;
    void ClickYes() override;

    /// A failed download that is dismissed counts as cancelled, or it would seem to run on.
    void CloseDialog() override;

private:
    using FailureType = FailureReason::FailureType;

    void ShowAdvice();
    void FollowAdvice() const;

    int type = -1;
    FailureType failureType = FailureType::NONE;
};

/// Four fixed notices and questions.
class CommonDialog final : public QuestionDialog {
public:
    enum Type { NetworkError = 0, NewMissions = 1, PassReminder = 3, UpgradeReminder = 4 };

    void OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) override;
};

}  // namespace kestrova
