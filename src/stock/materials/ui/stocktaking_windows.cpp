/*
 * Takes stock of the raw materials and shows past stocktakings. The counting dialog prepares a
 * sheet when it opens, lets the user edit the actual remainders, and saves that same sheet with
 * the new counts. The query window lists stocktakings by date and opens the detail dialog for the
 * current one, which loads its sheet by id. Counting and viewing share the grid builders, so both
 * show the same columns.
 */
#include "stock/materials/ui/stocktaking_windows.h"

#include "stock/materials/stocktaking.h"

namespace mensaro {
namespace {

constexpr int kRemarkLength = 1000;

DataGrid* NewDishGrid(const Rows& dishes, const QString& quantity_title) {
    auto* grid = new DataGrid("dishes", {TextColumn("mingcheng", "菜品名称"), TextColumn("danwei", "单位"),
                                         NumberColumn("shuliang", quantity_title)});
    grid->SetRows(dishes);
    return grid;
}

// `counting` only decides whether the actual remainder can be edited; past stocktakings pass false
// and get the same columns read-only.
DataGrid* NewMaterialGrid(const Rows& materials, bool counting) {
    // Counted with the four decimals that the book stock has.
    const Column count = NumberColumn("shijishengyu", "实际剩余", NumberShape::Quantity().WithDecimals(4));
    auto* grid = new DataGrid(
        "materials", {TextColumn("mingcheng", "原材料名称"), TextColumn("danwei", "单位"),
                      NumberColumn("shuliang", "库存数量"), NumberColumn("lilunshiyong", "理论消耗"),
                      NumberColumn("lilunshengyu", "理论剩余"), counting ? count.Editable() : count});
    grid->SetRows(materials);
    return grid;
}

}  // namespace

Tycl_kcpd_frm::Tycl_kcpd_frm(Tdm& dm, QWidget* parent)
    : FormDialog("ycl_kcpd_frm", "原材料库存盘点", parent) {
    // Comes before the sheet is prepared, so that a refusal leaves the constructor before any
    // figures are read or shown.
    RequireNoOpenTable(dm);
    const StocktakingSheet sheet = PrepareStocktaking(dm);
    Add(NewLabel("理论消耗是按照某菜品所组成原材料的量统计的，实际剩余是现实剩余，可以按照实际的两修改。",
                 "hint"));
    Add(NewLabel("盘点方法：修改右边表格中的“实际剩余”，再点击确定。", "hint"));
    DataGrid* materials = NewMaterialGrid(sheet.materials, true);
    // `count` is the name of the edited column, not its value. The cell is read as a number and
    // stored back, so that the row handed to SaveStocktaking holds a number there.
    materials->OnEdit(
        [](Row& material, const QString& count) { material.Set(count, material.Number(count)); });
    Add(SideBySide({{Titled("销售菜品的数量", NewDishGrid(sheet.dishes, "销售数量")), 1},
                    {Titled("所消耗原材料数量/盘点", materials), 2}}),
        1);
    QPlainTextEdit* remark = Fields().AddMemo("bz", "备注：", kRemarkLength);
    // The sheet is captured by value, since the local one is gone once the constructor returns.
    OnAccept([&dm, sheet, materials, remark] {
        // Ends an edit still open in a cell; otherwise AllRows could miss the last count typed.
        materials->FinishEditing();
        // Just the material rows are replaced. The dishes and the three last_ ids stay as they
        // were when the dialog opened, so sales made during the counting are not marked as
        // counted.
        StocktakingSheet counted = sheet;
        counted.materials = materials->AllRows();
        FailingAs("盘点失败", [&] { SaveStocktaking(dm, counted, remark->toPlainText()); });
    });
    materials->setFocus();
    FitFormToWorkArea(*this);
}

Tycl_kcpd_ck_frm::Tycl_kcpd_ck_frm(Tdm& dm, QWidget* parent)
    : QueryWindow(dm, "ycl_kcpd_ck_frm", "原材料库存盘点查看", parent) {
    // Starts with the current month up to today: opened on the 15th, it covers the 1st to the
    // 15th.
    AddDateRange({DayRange::Month(dm.Today()).from, dm.Today()});
    DataGrid* grid =
        AddGrid({TimeColumn("riqi", "盘点日期"), TextColumn("czy", "操作员"), TextColumn("bz", "备注")});
    OnQuery([this, &dm, grid] { grid->SetRows(ListStocktakings(dm, Days())); }, "查找");
    const auto show_detail = [this, &dm, grid] {
        if (const std::optional<Row> stocktaking = grid->Current())
            Tycl_kcpd_mx_frm(dm, *stocktaking, this).ShowModal();
    };
    Bar().AddButton("查看详细", "list", show_detail);
    grid->OnActivate(show_detail);
    // Fills the list on opening, and therefore has to follow OnQuery, which supplies the query.
    RunQuery();
}

Tycl_kcpd_mx_frm::Tycl_kcpd_mx_frm(Tdm& dm, const Row& stocktaking, QWidget* parent)
    : FormDialog("ycl_kcpd_mx_frm", "原材料库存盘点明细", parent) {
    const StocktakingSheet sheet = LoadStocktaking(dm, stocktaking.Id());
    Add(SideBySide({{Titled("销售菜品数量", NewDishGrid(sheet.dishes, "当次盘点销售数量")), 3},
                    {Titled("原材料盘点", NewMaterialGrid(sheet.materials, false)), 5}}),
        1);
    Fields().AddMemo("bz", "备注：", kRemarkLength)->setReadOnly(true);
    // The remark comes from the row of the list, by the field name bz; the loaded sheet has no
    // remark.
    Fields().Load(stocktaking);
    AddButton("关闭", [this] { reject(); });
    FitFormToWorkArea(*this);
}

}  // namespace mensaro
