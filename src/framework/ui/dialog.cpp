/*
 * Gives dialogs their shared life cycle: opening stores the callbacks and shows the object, and
 * closing reports to the closer and then hides it. Navigation and resets go to the `UIManager`,
 * and are dropped when there is none.
 */
#include "framework/ui/dialog.h"

#include "framework/services.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_object_manager.h"

namespace kestrova {

void Dialog::Describe(Description<Dialog>& type) {
    type.Field("dialogType", &Dialog::dialogType).Method("CloseDialog", &Dialog::CloseDialog);
}

void Dialog::OpenDialog(Closer close, Answer yes, Answer no, const Arguments&) {
    close_ = std::move(close);
    yes_ = std::move(yes);
    no_ = std::move(no);
    Object().SetActive(true);
}

void Dialog::CloseDialog() {
    ReportClosed();
    Object().SetActive(false);
}

void Dialog::ReportClosed() {
    // Called through a copy, since the closer may reopen this dialog and so replace `close_`.
    if (const Closer close = close_) close(*this);
}

void Dialog::CloseForGood() {
    ReportClosed();
    // Taken off the registry before it is destroyed, so that the next opening does not find the
    // old object.
    if (UIOjectManager* registry = UIOjectManager::Instance()) registry->Remove(Object());
    Object().Destroy();
}

void Dialog::AnswerYes(const Boxed& value) const {
    if (const Answer yes = yes_) yes(value);
}

void Dialog::AnswerNo(const Boxed& value) const {
    if (const Answer no = no_) no(value);
}

void Dialog::Reset(bool isEnable) {
    const UIManager* manager = UIManager::Instance();
    // There may be a manager but no current state yet.
    if (manager && manager->CurrentState()) manager->CurrentState()->Reset(isEnable);
}

void Dialog::GoNextState(std::string_view name, const Arguments& objects) {
    if (UIManager* manager = UIManager::Instance()) manager->GoNext(name, objects);
}

void Dialog::SetTopMenu(const Arguments& objects) const {
    FrameworkServices::Get().EnterTopMenu(Object().name, objects);
}

}  // namespace kestrova
