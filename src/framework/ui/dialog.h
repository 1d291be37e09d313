#pragma once

#include <functional>

#include "framework/core/arguments.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// A modal window, opened by name through the `UIManager`.
///
/// The base shows and hides the object and keeps the callbacks; a subclass adds to `OpenDialog` and
/// `CloseDialog`, and its buttons give an answer and then close.
class Dialog : public Component {
public:
    /// The back key closes a `SUGGEST` dialog and leaves a `FORCE` one open.
    enum class DialogType { FORCE, SUGGEST };
    using Closer = std::function<void(Dialog&)>;
    using Answer = std::function<void(const Boxed&)>;

    static void Describe(Description<Dialog>& type);

    /// Any of the callbacks may be empty.
    virtual void OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects);
    virtual void CloseDialog();

    /// Passed on to the current screen's state.
    virtual void Reset(bool isEnable);
    virtual void GoNextState(std::string_view name, const Arguments& objects = {});

    /// Sets the top bar up for this dialog.
    void SetTopMenu(const Arguments& objects = {}) const;

    DialogType dialogType = DialogType::SUGGEST;

protected:
    /// An answer may open this dialog anew, which replaces the callback, so a copy is called.
    void AnswerYes(const Boxed& value = {}) const;
    void AnswerNo(const Boxed& value = {}) const;

    /// Tells the manager that this dialog is closed, without hiding it.
    void ReportClosed();

    /// Closes and destroys it, so that the next opening makes a fresh one.
    void CloseForGood();

private:
    Closer close_;
    Answer yes_;
    Answer no_;
};

}  // namespace kestrova
