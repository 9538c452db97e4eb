// The window in which stock documents of one kind are entered, one after another.
#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/window.h"
#include "stock/documents/documents.h"
#include "stock/ui/stock_fields.h"

namespace mensaro {

// A derived window supplies only a DocumentKind and a Look; all behaviour is here. The kind is
// held by reference and must outlive the window. The Look is read during construction only, so a
// temporary will do, but handlers must copy what they need from it.
class DocumentEditor : public Window {
protected:
    struct Look {
        QString name;
        QString caption;
        QString paid_label;
        // Heads the column ckmc, which exists only for wares kept in lots; the other windows pass
        // an empty one.
        QString warehouse_title;
        QString print_setting;  // section and key of sys.ini that remember "打印单据", if any do
    };

    DocumentEditor(Tdm& dm, const DocumentKind& kind, const Look& look, QWidget* parent);

private:
    void AddHeader();
    void AddLines(const Look& look);
    void AddAmounts(const Look& look);
    void AddPrinting(const Look& look);

    // Runs `change` on the grid and resets the amounts if the rows differ afterwards. New commands
    // that touch the lines must go through it, or the amounts go stale.
    void ChangeLines(const Action& change);
    void ResetAmounts();
    void ShowDebt();
    StockDocument Entered() const;
    void Save();
    void StartNext();

    Tdm& dm_;
    const DocumentKind& kind_;
    DocumentNumber number_;
    // This and the pointers below are set by the Add steps of the constructor and must not be read
    // before.
    ChosenEdit* partner_;
    QDateTimeEdit* date_;
    QLineEdit* number_edit_;
    ChoiceBox* employee_;
    DataGrid* lines_;
    NumberEdit* due_;
    NumberEdit* paid_;
    QLabel* debt_;
    // Stays null for customers, so test it before use.
    QLabel* discount_ = nullptr;
    QLineEdit* remark_;
    QCheckBox* print_;
};

class Tjh_frm : public DocumentEditor {
public:
    Tjh_frm(Tdm& dm, QWidget* parent)
        : DocumentEditor(dm, GoodsPurchases().forth,
                         {"jh_frm", "计库存商品进货单", "支付金额：", "进货仓库", "jh_frm"}, parent) {}
};

// Passes no print_setting, so the choice to print is not remembered here.
class Tjhth_frm : public DocumentEditor {
public:
    Tjhth_frm(Tdm& dm, QWidget* parent)
        : DocumentEditor(dm, GoodsPurchases().back,
                         {"jhth_frm", "计库存商品退货单", "收款金额：", "出货仓库"}, parent) {}
};

class Tkhxs_frm : public DocumentEditor {
public:
    Tkhxs_frm(Tdm& dm, QWidget* parent)
        : DocumentEditor(dm, CustomerSales().forth, {"khxs_frm", "销售单", "实收金额：", "出货仓库"},
                         parent) {}
};

class Tkhth_frm : public DocumentEditor {
public:
    Tkhth_frm(Tdm& dm, QWidget* parent)
        : DocumentEditor(dm, CustomerSales().back, {"khth_frm", "客户退货单", "支付金额：", "出货仓库"},
                         parent) {}
};

class Tjh_ycl_frm : public DocumentEditor {
public:
    Tjh_ycl_frm(Tdm& dm, QWidget* parent)
        : DocumentEditor(dm, MaterialPurchases().forth,
                         {"jh_ycl_frm", "原材料进货", "支付金额：", {}, "jh_ycl_frm"}, parent) {}
};

// Shares its print setting with Tjh_ycl_frm: the choice clicked in one window is what the other
// starts with.
class Tth_ycl_frm : public DocumentEditor {
public:
    Tth_ycl_frm(Tdm& dm, QWidget* parent)
        : DocumentEditor(dm, MaterialPurchases().back,
                         {"th_ycl_frm", "原材料退货", "收款金额：", {}, "jh_ycl_frm"}, parent) {}
};

}  // namespace mensaro
