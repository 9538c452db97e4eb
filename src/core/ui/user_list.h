// The user administration, and its dialogs to add and to change a user.
#pragma once

#include <QTreeWidget>

#include "core/users.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

// Keeps a snapshot of the users next to the tree that shows them; changes go to the database first
// and come back through Reload.
class Tlogpass_frm : public Window {
public:
    Tlogpass_frm(Tdm& dm, QWidget* parent);

private:
    // Returns an action that does nothing unless a user is selected.
    Action WithChosenUser(std::function<void(const TUser&)> action);
    void Reload();

    Tdm& dm_;
    QTreeWidget* tree_;
    // In the order of the rows below the root node, so a row number is an index here.
    QList<TUser> users_;
};

// The common form of the two dialogs below. A user with the id 0 is saved as a new one, otherwise
// the row with that id is changed.
class UserDialog : public FormDialog {
protected:
    UserDialog(Tdm& dm, const QString& name, const QString& caption, const TUser& user, QWidget* parent);
};

class Tlogpass_add_frm : public UserDialog {
public:
    Tlogpass_add_frm(Tdm& dm, QWidget* parent)
        : UserDialog(dm, "logpass_add_frm", "添加登陆用户", {}, parent) {}
};

class Tlogpass_modf_frm : public UserDialog {
public:
    Tlogpass_modf_frm(Tdm& dm, const TUser& user, QWidget* parent)
        : UserDialog(dm, "logpass_modf_frm", "修改登陆用户", user, parent) {}
};

}  // namespace mensaro
