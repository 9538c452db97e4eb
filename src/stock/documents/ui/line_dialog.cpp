/*
 * Turns grid rows into document lines and edits one of them in a dialog. The dialog and
 * PricedLine() both work the amount out through DocumentLine, so the figure shown while typing
 * follows the same rule as the one put in the grid.
 */
#include "stock/documents/ui/line_dialog.h"

#include "core/ui/choices.h"

namespace mensaro {

DocumentLine LineOf(const Row& row) {
    // ck_id is read as optional because a line of a ware not kept in lots need not have one.
    return {row.Id(), row.Optional("ck_id").Int(), row.Number("danjia"), row.Number("shuliang")};
}

Row PricedLine(const WareColumns& ware, Row row) {
    const DocumentLine line = LineOf(row);
    // Checked before the amount is set, so a refused line gets none.
    line.Check(ware);
    return row.Set("jine", line.Amount());
}

Columns DocumentLineColumns() {
    return {TextColumn("spmc", "商品名称"), TextColumn("spdw", "单位"), MoneyColumn("danjia", "单价"),
            NumberColumn("shuliang", "数量").Sum(), MoneyColumn("jine", "金额").Sum()};
}

void EditCurrentLine(Tdm& dm, const WareColumns& ware, DataGrid& grid) {
    std::optional<Row> line = grid.Current();
    if (!line) return;
    // The dialog works on the copy in `line`, so the grid changes only after OK.
    if (ware.in_lots ? Tjh_xz_frm(dm, *line, &grid).ShowModal()
                     : Tjh_ycl_xz_frm(dm, *line, &grid).ShowModal()) {
        grid.Replace(grid.CurrentIndex(), *line);
    }
}

DocumentLineDialog::DocumentLineDialog(Tdm& dm, const WareColumns& ware, Row& line, const QString& name,
                                       QWidget* parent)
    : FormDialog(name, "进货选择", parent) {
    Form& form = Fields();
    NumberEdit* price = form.AddNumber("danjia", "单价：", "0", DocumentLine::PriceShape());
    NumberEdit* quantity = form.AddNumber("shuliang", "数量：", "0", DocumentLine::QuantityShape());
    ChoiceBox* warehouse =
        ware.in_lots ? form.Add("入库仓库：", FillWarehouseCombo(dm, new ChoiceBox("ck_id"))) : nullptr;
    QLabel* amount = form.AddValue("amount", "金额：");
    // Captures the widget pointers by value, since it runs long after the constructor has
    // returned.
    const auto show_amount = [=] {
        amount->setText(
            FormatMoney(DocumentLine{.danjia = price->Number(), .shuliang = quantity->Number()}.Amount()));
    };
    for (NumberEdit* edit : {price, quantity}) Connect(edit, &QLineEdit::textChanged, this, show_amount);
    form.Load(line);
    // Loading a value equal to the text already there emits no textChanged, so the amount is shown
    // once explicitly.
    show_amount();

    OnAccept([&form, &ware, &line, warehouse] {
        form.CheckNumbers({{"shuliang", "请填写正确的数量"}});
        // If PricedLine() throws, the assignment does not happen and the caller's line keeps its
        // old values.
        line = PricedLine(ware, line.With(form.Entered()));
        if (warehouse) line.Set("ckmc", warehouse->currentText());
    });
}

}  // namespace mensaro
