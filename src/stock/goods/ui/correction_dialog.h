// The dialog that records a stock gain, a stock loss or a transfer of one item.
#pragma once

#include "platform/ui/form_dialog.h"
#include "stock/goods/corrections.h"
#include "stock/goods/stock_levels.h"

namespace mensaro {

// It starts in the warehouse `ck_id`, or in the first one when that is 0.
class CorrectionDialog : public FormDialog {
protected:
    enum class Kind { Gain, Loss, Transfer };

    CorrectionDialog(Tdm& dm, Kind kind, const QString& name, const QString& caption, int sp_id, int ck_id,
                     QWidget* parent);

private:
    void AddWarehouses(int ck_id);
    void AddQuantities();
    void Load();
    void ShowBookQuantity();
    void ShowDifference();
    StockPriceGroup Group() const;
    StockCount Count() const { return {Group().shuliang, quantity_->Number()}; }
    void Save();

    Tdm& dm_;
    const Kind kind_;
    const int sp_id_;
    // What can be corrected: for a gain, the whole stock as one group. Empty when there is nothing.
    QList<StockPriceGroup> groups_;
    ChoiceBox* warehouse_;
    ChoiceBox* target_ = nullptr;
    NumberEdit* cost_ = nullptr;
    ChoiceBox* price_group_ = nullptr;
    NumberEdit* quantity_;
};

class Tkcpd_py_frm : public CorrectionDialog {
public:
    Tkcpd_py_frm(Tdm& dm, int sp_id, int ck_id, QWidget* parent)
        : CorrectionDialog(dm, Kind::Gain, "kcpd_py_frm", "库存盘盈", sp_id, ck_id, parent) {}
};

class Tkcpd_ps_frm : public CorrectionDialog {
public:
    Tkcpd_ps_frm(Tdm& dm, int sp_id, int ck_id, QWidget* parent)
        : CorrectionDialog(dm, Kind::Loss, "kcpd_ps_frm", "库存盘损", sp_id, ck_id, parent) {}
};

class Tkc_diaobo_frm : public CorrectionDialog {
public:
    Tkc_diaobo_frm(Tdm& dm, int sp_id, int ck_id, QWidget* parent)
        : CorrectionDialog(dm, Kind::Transfer, "kc_diaobo_frm", "库存调拨单", sp_id, ck_id, parent) {}
};

}  // namespace mensaro
