// The dialogs that add or change a member, add a range of them, and re-issue a card.
#pragma once

#include "members/accounts/ui/member_fields.h"
#include "members/accounts/ui/photo_panel.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

// The fields that one member and a range of members have in common.
class MemberDataDialog : public FormDialog {
protected:
    MemberDataDialog(Tdm& dm, const QString& name, const QString& caption, QWidget* parent);

    void AddDataFields();
    // The fields with `mm` only where a password was confirmed.
    Row Confirmed() const;

    Tdm& dm_;
    Form* form_;
    ChoiceBox* kind_ = nullptr;
    ChoiceBox* employee_ = nullptr;
    PasswordPair passwords_;
};

class Thy_add_frm : public MemberDataDialog {
public:
    // The id 0 is a new member.
    Thy_add_frm(Tdm& dm, int id, QWidget* parent);

    int MemberId() const { return id_; }

private:
    void ShowMember(const Row& member);
    void Save();

    int id_;
    QLineEdit* cardno_;
    MemberPhotoPanel* photo_;
};

class Thy_addbatch_frm : public MemberDataDialog {
public:
    Thy_addbatch_frm(Tdm& dm, QWidget* parent);
};

class Tbuka_frm : public FormDialog {
public:
    Tbuka_frm(Tdm& dm, const Row& member, QWidget* parent);
};

}  // namespace mensaro
