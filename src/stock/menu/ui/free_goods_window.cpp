/*
 * Keeps the list of goods given away and the switch for them. There is no accept step: adding,
 * deleting and switching each take effect in the settings or the list at once, and the grid is
 * read again after adding or deleting.
 */
#include "stock/menu/ui/free_goods_window.h"

#include "stock/menu/free_goods.h"
#include "stock/menu/ui/dish_list.h"

namespace mensaro {
namespace {

Columns FreeItemColumns() {
    return {TextColumn("id", "序号"), TextColumn("sp_id", "商品序号"), NumberColumn("shuliang", "赠送数量"),
            TextColumn("leixing", "赠送类型"), TextColumn("sp_mc", "商品名称")};
}

}  // namespace

Tmfzs_frm::Tmfzs_frm(Tdm& dm, QWidget* parent) : Window("mfzs_frm", "赠送商品选择", parent) {
    AddSwitch(dm);
    auto* form = Add(new Form(2));
    auto* dish = form->AddWide(
        "商品名称：", new ChosenEdit("edtspmc", "选择商品", [this, &dm] { return Tsp_frm::Pick(dm, this); }));
    auto* kind = form->Add("赠送类型：", new RadioGroup("leixing", {kPerGuest, kPerTable}));
    // Neither kind starts out chosen, so that the first is not taken by oversight.
    kind->ClearChoice();
    NumberEdit* quantity =
        form->AddNumber("edtshuliang", "赠送数量：", "1", NumberShape::Quantity().Positive());

    auto* bar = Add(new CommandBar);
    auto* grid = Add(new DataGrid("grid", FreeItemColumns()), 1);
    // The handlers outlive this constructor, so they hold the widgets as copied pointers. They
    // refer to dm itself, which must outlive the window.
    const auto reload = [&dm, grid] { grid->SetRows(ListFreeItems(dm)); };
    bar->AddButton("新增", "add", [&dm, dish, quantity, kind, reload] {
        AddFreeItem(dm, {dish->Id(), quantity->CheckedNumber("请填写正确的数量"), kind->Text()});
        reload();
    });
    bar->AddButton("删除", "delete", [&dm, grid, reload] {
        // Without a current row nothing is deleted and the list is merely read again.
        if (const std::optional<Row> item = grid->Current()) DeleteFreeItem(dm, item->Id());
        reload();
    });
    Add(NewLabel("设置完毕以后需要重新启动软件才能生效", "hint"));
    reload();
    resize(600, 500);
}

void Tmfzs_frm::AddSwitch(Tdm& dm) {
    QCheckBox* on = Add(NewCheckBox("enabled", "启用开单赠送商品功能", dm.Settings1.ZengJiaMianFeiShangPin));
    OnClick(on, [this, &dm, on] {
        Guarded(this, [&] { SwitchFreeGoods(dm, on->isChecked()); });
        // Shows the setting as it now stands: if switching fails, Guarded reports it and the tick
        // goes back to the value still in force.
        on->setChecked(dm.Settings1.ZengJiaMianFeiShangPin);
    });
}

}  // namespace mensaro
