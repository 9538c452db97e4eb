/*
 * Builds a dialog that completes a new order line with quantity, price and chef, and a window that
 * lists the parts of a package. The first always shows both of its groups and disables the one
 * that was not asked for. Its accept handler works on a copy and writes the caller's line as its
 * last step, while the second window changes nothing.
 */
#include "tableservice/ordering/ui/dish_dialogs.h"

#include "stock/menu/dishes.h"
#include "tableservice/ordering/dish_choices.h"

namespace mensaro {

Columns PackagePartColumns() {
    return {TextColumn("zbianhao", "编号"),   TextColumn("mingcheng", "名称"),
            TextColumn("danwei", "单位"),     TextColumn("spfl_mingcheng", "分类"),
            NumberColumn("shuliang", "数量"), MoneyColumn("avgprice", "成本价").Hidden()};
}

Tchushi_frm::Tchushi_frm(Tdm& dm, const Row& dish, NewOrderLine& line, Ask ask, QWidget* parent)
    : FormDialog("chushi_frm", "厨师选择", parent) {
    auto* amounts = new Form(2);
    NumberEdit* quantity =
        amounts->AddNumber("edtShuLiang", "数量：", FormatNumber(line.shuliang), LineQuantityShape());
    // A line without a price yet shows 0.
    NumberEdit* price =
        amounts->AddNumber("edtDanJia", "单价：", FormatNumber(line.danjia.value_or(0)), LinePriceShape());
    price->SetEmptyMeans(dish.Number("danjia"));
    Add(Titled("请指定数量、单价", amounts))->setEnabled(ask.quantity_and_price);

    QLineEdit* search = NewEdit("search");
    auto* chefs = new DataGrid("grid", {TextColumn("mingcheng", "名称"), TextColumn("leixing", "职务")});
    chefs->SetRows(ListChefs(dm));
    chefs->SteerFrom(search);
    Connect(search, &QLineEdit::textChanged, this,
            [chefs](const QString& text) { chefs->QuickFilter(text); });
    Add(Titled("请选择厨师", Stacked({SideBySide({NewLabel("全文检索："), {search, 1}}), {chefs, 1}})), 1)
        ->setEnabled(ask.chef);
    Add(NewLabel("按回车确定，按esc返回", "hint"));

    // `line` is held by reference, so the caller's object must outlive the dialog. The widgets and
    // `ask` are copied.
    OnAccept([=, &line] {
        // With both parts asked, a missing chef is found only after the quantity and price were
        // taken. The copy keeps those from reaching `line` on a refusal.
        NewOrderLine chosen = line;
        if (ask.quantity_and_price) {
            chosen.shuliang = ReadLineQuantity(quantity->text());
            chosen.danjia = price->CheckedNumber(kWrongLinePrice);
        }
        if (ask.chef) {
            // The list has no current row when there are no chefs or the filter matches none.
            if (!chefs->Current()) throw Refusal("没有可供选择的厨师");
            chosen.csid = chefs->Current()->Id();
            chosen.csname = chefs->Current()->Text("mingcheng");
        }
        line = chosen;
    });
    const Action submit = [this] { Submit(); };
    chefs->OnActivate(submit);
    OnEnter(search, submit);
    OnEnter(quantity, [price] { price->setFocus(Qt::TabFocusReason); });
    // Enter walks from quantity to price, then to the chef search if a chef is asked, where it
    // submits. Otherwise the price submits.
    OnEnter(price, ask.chef ? Action([search] { search->setFocus(); }) : submit);
    quantity->selectAll();
    ask.quantity_and_price ? quantity->setFocus() : search->setFocus();
    resize(440, 480);
}

Tdbsp_ckxx_frm::Tdbsp_ckxx_frm(Tdm& dm, const QString& PackageName, int PackageId, QWidget* parent)
    : Window("dbsp_ckxx_frm", "打包商品明细", parent) {
    Add(SideBySide({NewLabel("商品名称："), {Named("lblspmc", NewLabel(PackageName, "value")), 1}}));
    auto* parts = new DataGrid("grid", PackagePartColumns());
    parts->SetRows(PackageParts(dm, PackageId));
    Add(Titled("组合明细", parts), 1);
    AddButton("关闭", [this] { reject(); });
    resize(560, 400);
}

}  // namespace mensaro
