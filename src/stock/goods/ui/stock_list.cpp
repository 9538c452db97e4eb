#include "stock/goods/ui/stock_list.h"

#include "stock/goods/ui/correction_dialog.h"
#include "stock/ui/stock_fields.h"

namespace mensaro {

template <class Dialog>
void Tkcfrm_frm::AddCorrection(QMenu* menu, const QString& text, Right right) {
    AddAction(menu, text, [this, right] {
        dm_.Require(right);
        const int item = grid_->Current().value_or(Row()).Optional("sp_id").Int();
        if (Dialog(dm_, item, warehouse_->CurrentId(), this).ShowModal()) RunQuery();
    });
}

Tkcfrm_frm::Tkcfrm_frm(Tdm& dm, QWidget* parent) : QueryWindow(dm, "kcfrm_frm", "库存", parent), dm_(dm) {
    warehouse_ = Bar().AddField("仓库信息：", NewWarehouseFilter(dm, "ck_id", "全部仓库"));
    QLineEdit* search = Bar().AddField("查询条件：", NewEdit("search"));
    OnEnter(search, [this] { RunQuery(); });
    // The printout names the chosen warehouse, so the list must follow it.
    Connect(warehouse_, &QComboBox::currentIndexChanged, this, [this] { RunQuery(); });
    OnQuery([this, search] { grid_->SetRows(ListGoodsStock(dm_, warehouse_->CurrentId(), search->text())); },
            "查找");
    AddPrint([this] {
        return Report{
            "原材料库存", {{"仓库", warehouse_->currentText()}}, {{kMainDataset, grid_->ShownRows()}}};
    });
    AddExport();
    grid_ = AddGrid({TextColumn("zbianhao", "商品编号").Footer("合计："), TextColumn("mingcheng", "商品名称"),
                     TextColumn("danwei", "单位"), NumberColumn("zsl", "数量").Sum(),
                     MoneyColumn("kcjine", "金额").Sum()});
    Add(NewLabel("在商品上点右键可以盘盈、盘损或调拨。", "hint"));

    auto* menu = new QMenu(this);
    AddCorrection<Tkcpd_py_frm>(menu, "库存盘盈", Right::StockGainAndTransfer);
    AddCorrection<Tkcpd_ps_frm>(menu, "库存盘损", Right::StockLoss);
    menu->addSeparator();
    AddCorrection<Tkc_diaobo_frm>(menu, "库存调拨", Right::StockGainAndTransfer);
    grid_->SetPopup(menu);
    RunQuery();
}

}  // namespace mensaro
