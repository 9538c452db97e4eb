// The pieces that the members' windows share.
#pragma once

#include "members/accounts/member_captions.h"
#include "members/accounts/members.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/form.h"

namespace mensaro {

// Tells of the success, unless that text is empty, and then of each step that failed after it.
void ShowOutcome(QWidget* parent, const BookingOutcome& outcome, const QString& success = {});

// A column of hy under the shop's caption, shown as its type asks. `field` is its name in the rows, if
// another.
Column MemberColumn(const Environment& environment, const QString& column, const QString& field = {});
void ShowSuspendedInRed(DataGrid& grid);

// Adds these columns of a member as values that are only shown, and fills them.
void AddMemberValues(Form& form, const Environment& environment, const QStringList& columns);
void ShowMemberValues(Form& form, const Row& member);
// Card number, name, issue date, phone, address and description.
QWidget* NewMemberSummary(const Environment& environment, const Row& member, int columns = 2);

// Runs `check` when the user moves on from a changed text to another field. Buttons check for themselves.
void OnLeaveChanged(QLineEdit* edit, Action check);

// A password and its confirmation, named "mm" and "suremm".
class PasswordPair {
public:
    PasswordPair() = default;
    PasswordPair(Form& form, const QString& label, const QString& confirmation_label);

    void ShowPlaceholder() const;
    // Nothing while the placeholders are untouched. When the two differ it empties both and refuses.
    std::optional<QString> Confirmed() const;

private:
    PasswordEdit* password_ = nullptr;
    PasswordEdit* confirmation_ = nullptr;
};

}  // namespace mensaro
