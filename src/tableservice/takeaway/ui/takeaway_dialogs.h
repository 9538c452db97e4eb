// The dialogs of the takeaway counter. Each works on the counter's order.
#pragma once

#include "platform/ui/form_dialog.h"
#include "tableservice/takeaway/takeaway_order.h"

namespace mensaro {

class DishBrowser;

// Adds dishes until it is closed, calling `added` after each.
class TwaiMai_xz_frm : public Window {
public:
    TwaiMai_xz_frm(Tdm& dm, TakeawayOrder& order, Action added, QWidget* parent);

private:
    DishBrowser* dishes_ = nullptr;
};

// A line's quantity and price.
class TwaiMai_xg_frm : public FormDialog {
public:
    TwaiMai_xg_frm(TakeawayOrder& order, int index, QWidget* parent);
};

// A line's remark.
class Txg_waimai_frm : public FormDialog {
public:
    Txg_waimai_frm(Tdm& dm, TakeawayOrder& order, int index, QWidget* parent);
};

// After OK the order is paid.
class TwaiMain_jz_frm : public FormDialog {
public:
    TwaiMain_jz_frm(Tdm& dm, TakeawayOrder& order, QWidget* parent);

    int BillId() const { return bill_id_; }
    bool PrintsReceipt() const { return receipt_->isChecked(); }
    bool PrintsKitchenTicket() const { return ticket_->isChecked(); }

private:
    IniBindings remembered_;
    QCheckBox* receipt_;
    QCheckBox* ticket_;
    int bill_id_ = 0;
};

}  // namespace mensaro
