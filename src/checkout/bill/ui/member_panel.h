// The part of the checkout window that finds, shows and clears the bill's member.
#pragma once

#include "checkout/bill/checkout.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/fields.h"
#include "platform/ui/look.h"

namespace mensaro {

class CheckoutMemberPanel : public QWidget {
public:
    // `changed` runs after a member has been loaded into the checkout or cleared from it.
    CheckoutMemberPanel(Tdm& dm, Checkout& checkout, Action changed);

private:
    QWidget* NewSearchLine();
    QWidget* NewPickList();

    void Search();
    void ReadCard();
    void Offer(const Rows& members);
    void Pick();
    void LoadMember(int hy_id);
    void ShowMember();

    Tdm& dm_;
    Checkout& checkout_;
    const Action changed_;
    QLineEdit* name_ = NewEdit("edthymc");
    DataGrid* matches_;
    QWidget* pick_list_;
    QLabel* details_ = Named("pnlhyContener", NewLabel({}));
    QLabel* suspended_ = Named("suspended", NewLabel("该卡暂停使用", "alert"));
};

}  // namespace mensaro
