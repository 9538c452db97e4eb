// The member list, from which all work on a member starts.
#pragma once

#include "core/tdm.h"
#include "platform/ui/list_window.h"

namespace mensaro {

class Thy_frm : public ListWindow {
public:
    enum class Use {
        Maintain,
        Pick,  // only searches; after OK the member is the grid's current row
    };

    Thy_frm(Tdm& dm, Use use, QWidget* parent);

private:
    void AddPickerButtons();
    void AddMaintenanceButtons();
    void AddCardCommands(QMenu* menu);
    void AddListCommands(QMenu* menu);
    void AddPrepaidGoodsButton();
    void AddPopup();
    void AddFinder();

    // `action` gets the current member as the database has them now. Afterwards only that row is read again,
    // which keeps a long list quick.
    Action OnMember(RowAction action);
    void AddMember();
    void Import();
    void ShowNewMembers();
    void Suspend(const Row& member, bool suspended);
    void ChangeCoupons(const Row& member);
    void SendSms(Command command);

    Tdm& dm_;
};

}  // namespace mensaro
