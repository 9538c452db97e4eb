#include "stock/goods/ui/correction_lists.h"

#include "stock/ui/stock_fields.h"

namespace mensaro {
namespace {

constexpr char kAllWarehouses[] = "全部库存";

Columns CountColumns(const QString& time, const Column& cost, const Column& quantity) {
    return {DateColumn(time, "盘点日期"),
            TextColumn("ckmingcheng", "仓库名称"),
            TextColumn("spmingcheng", "商品名称"),
            TextColumn("danwei", "单位"),
            cost,
            quantity.Sum()};
}

}  // namespace

CorrectionList::CorrectionList(Tdm& dm, const Look& look, QWidget* parent)
    : QueryWindow(dm, look.name, look.caption, parent) {
    AddDateRange({DayRange::Month(dm.Today()).from, dm.Today().addDays(1)});
    ChoiceBox* warehouse =
        Bar().AddField(look.warehouse_label, NewWarehouseFilter(dm, "ck_id", kAllWarehouses));
    ChoiceBox* target = nullptr;
    if (!look.target_label.isEmpty()) {
        target = Bar().AddField(look.target_label, NewWarehouseFilter(dm, "to_ck_id", kAllWarehouses));
        BreakBar();
    }
    QLineEdit* search = Bar().AddField("查询条件：", NewEdit("search"));
    OnEnter(search, [this] { RunQuery(); });

    DataGrid* grid = AddGrid(look.columns);
    const auto show = [this, &dm, grid, list = look.list](const CorrectionFilter& filter) {
        grid->SetRows(list(dm, shown_ = filter));
    };
    OnQuery(
        [=, this] {
            // These lists end before the day "到", which is why it starts as tomorrow.
            show({DayRange{Days().from, Days().to.addDays(-1)}, warehouse->CurrentId(),
                  target ? target->CurrentId() : 0, search->text()});
        },
        "查找");
    Bar().AddButton("全部", "list", [show] { show({}); });

    if (look.remove) {
        auto* menu = new QMenu(this);
        AddAction(menu, "删除", [this, &dm, grid, show, remove = look.remove] {
            if (const std::optional<Row> row = grid->Current())
                FailingAs("删除失败", [&] { remove(dm, row->Id()); });
            show(shown_);
        });
        grid->SetPopup(menu);
    }
    RunQuery();
}

Tkcpd_pyck_frm::Tkcpd_pyck_frm(Tdm& dm, QWidget* parent)
    : CorrectionList(dm,
                     {.name = "kcpd_pyck_frm",
                      .caption = "库存盘盈查看",
                      .warehouse_label = "入库仓库：",
                      .columns = CountColumns("jhrq", MoneyColumn("jinjia", "盘点预估成本"),
                                              NumberColumn("jhsl", "盘盈数量")),
                      .list = ListStockGains,
                      .remove = DeleteStockGain},
                     parent) {}

Tkcpd_psck_frm::Tkcpd_psck_frm(Tdm& dm, QWidget* parent)
    : CorrectionList(
          dm,
          {.name = "kcpd_psck_frm",
           .caption = "库存盘损查看",
           .warehouse_label = "仓库：",
           .columns = CountColumns("rq", MoneyColumn("danjia", "成本"), NumberColumn("shuliang", "盘损数量")),
           .list = ListStockLosses,
           .remove = DeleteStockLoss},
          parent) {}

Tkc_diaobock_frm::Tkc_diaobock_frm(Tdm& dm, QWidget* parent)
    : CorrectionList(dm,
                     {.name = "kc_diaobock_frm",
                      .caption = "库存调拨查看",
                      .warehouse_label = "调出仓库：",
                      .target_label = "调入仓库：",
                      .columns = {DateColumn("rq", "日期"), TextColumn("ckmingcheng1", "调出仓库"),
                                  TextColumn("ckmingcheng2", "调入仓库"), TextColumn("sp_mc", "商品名称"),
                                  TextColumn("sp_dw", "单位"), MoneyColumn("danjia", "成本"),
                                  NumberColumn("shuliang", "调拨数量").Sum()},
                      .list = ListStockTransfers},
                     parent) {}

}  // namespace mensaro
