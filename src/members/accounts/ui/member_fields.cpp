/*
 * Supplies what the members' windows share: captioned columns, member values that are only shown,
 * the report after a booking and a password pair. Such values take two steps, AddMemberValues for
 * the fields and then ShowMemberValues for their contents, as NewMemberSummary does.
 */
#include "members/accounts/ui/member_fields.h"

#include "platform/ui/messages.h"

namespace mensaro {
namespace {

const QStringList kDateColumns = {"bkriqi", "buyfirst"};

}  // namespace

void ShowOutcome(QWidget* parent, const BookingOutcome& outcome, const QString& success) {
    if (!success.isEmpty()) ShowMessage(parent, success);
    for (const QString& warning : outcome.warnings) ShowError(parent, warning, "警告");
}

// Caption and type go by `column`, even when `field` gives the data another name; a renamed ye is
// still shown as money.
Column MemberColumn(const Environment& environment, const QString& column, const QString& field) {
    const QString name = field.isEmpty() ? column : field;
    const QString title = MemberCaption(environment, column);
    if (kDateColumns.contains(column)) return DateColumn(name, title);
    if (column == "ye") return MoneyColumn(name, title);
    return column == "jifen" ? NumberColumn(name, title) : TextColumn(name, title);
}

void ShowSuspendedInRed(DataGrid& grid) {
    grid.SetRowColors([](const Row& member) {
        return RowColors{IsCardSuspended(member) ? colors::kAlert : QColor(), {}};
    });
}

void AddMemberValues(Form& form, const Environment& environment, const QStringList& columns) {
    for (const QString& column : columns)
        form.AddValue(column, MemberLabel(environment, column))->setWordWrap(true);
}

void ShowMemberValues(Form& form, const Row& member) {
    // A copy, since the dates and the balance are replaced by formatted texts and the caller's row
    // must keep its values.
    Row shown = member;
    for (const QString& column : kDateColumns) shown.Set(column, FormatDate(member.Time(column).date()));
    form.Load(shown.Set("ye", FormatMoney(member.Number("ye"))));
}

QWidget* NewMemberSummary(const Environment& environment, const Row& member, int columns) {
    auto* form = new Form(columns);
    AddMemberValues(*form, environment, {"cardno", "mingcheng", "bkriqi", "dianhua", "dizhi", "area"});
    ShowMemberValues(*form, member);
    return Titled("会员信息", form);
}

void OnLeaveChanged(QLineEdit* edit, Action check) {
    Connect(edit, &QLineEdit::editingFinished, edit, [edit, check] {
        const QWidget* next = QApplication::focusWidget();
        if (!edit->isModified() || !next || !edit->isVisible() || qobject_cast<const QPushButton*>(next))
            return;
        // Cleared before the check: if the check opens a dialog, the edit loses the focus and can
        // report the end of editing again, which must not start a second check.
        edit->setModified(false);
        check();
    });
}

PasswordPair::PasswordPair(Form& form, const QString& label, const QString& confirmation_label)
    : password_(form.Add(label, new PasswordEdit("mm"))),
      confirmation_(form.Add(confirmation_label, new PasswordEdit("suremm"))) {}

void PasswordPair::ShowPlaceholder() const {
    password_->ShowPlaceholder();
    confirmation_->ShowPlaceholder();
}

std::optional<QString> PasswordPair::Confirmed() const {
    // Two untouched placeholders are equal as well and come back as nothing.
    if (password_->NewPassword() == confirmation_->NewPassword()) return password_->NewPassword();
    password_->clear();
    confirmation_->clear();
    password_->setFocus();
    throw Refusal("密码和确认密码不一致，请从新填写密码");
}

}  // namespace mensaro
