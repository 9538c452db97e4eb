/*
 * Two forms that read their fields on OK and hand them to the functions that save. The table form
 * serves one table or a run of codes: its mode decides which code fields show and which function
 * gets the shared setup. The category form passes on just a name.
 */
#include "tableservice/tables/ui/table_dialogs.h"

#include "core/ui/choices.h"
#include "tableservice/tables/dining_tables.h"
#include "tableservice/tables/table_categories.h"

namespace mensaro {

Tzy_cz_frm::Tzy_cz_frm(Tdm& dm, const Row& table, QWidget* parent)
    : FormDialog("zy_cz_frm", "台位信息编辑", parent), EditedTableId(table.Optional("id").Int()) {
    Form& form = Fields();
    code_ = AddCode("zbianhao", "台位编号：");
    first_ = AddCode("edtfrom", "台位编号从：");
    last_ = AddCode("edtto", "到：");
    form.AddText("mingcheng", "台位别名：");
    ChoiceBox* category =
        form.Required(form.Add("台位类型：", FillTableCategoryCombo(dm, new ChoiceBox("leixing"))));
    fee_ = form.AddNumber("danjia", "台位费用：");
    minimum_ = form.AddNumber("zdxf", "最低消费：");
    form.Add("负责员工：", FillEmployeeCombo(dm, new ChoiceBox("yg_id")));
    discount_ = form.AddNumber("edtzhekou", "折扣：", "1", NumberShape::Rate().WithDecimals(4));

    form.Load(table);
    // The box is called leixing, but that column of zy holds the category's name while the box
    // yields an id, so the choice is set from zyfl_id.
    category->SelectId(table.Int("zyfl_id"));
    // A new table's row has no zhekou, and then the box keeps its preset 1.
    if (!table.Optional("zhekou").IsNull()) discount_->SetNumber(table.Number("zhekou"));
    SetBatchMode(false);
    OnAccept([this, &dm] { Save(dm); });
}

QLineEdit* Tzy_cz_frm::AddCode(const QString& name, const QString& label) {
    QLineEdit* edit = Fields().Required(Fields().AddText(name, label));
    FilterDigitKey(edit);
    return edit;
}

void Tzy_cz_frm::SetBatchMode(bool batch) {
    BatchMode = batch;
    Fields().SetShown(code_, !batch);
    Fields().SetShown(first_, batch);
    Fields().SetShown(last_, batch);
}

void Tzy_cz_frm::Save(Tdm& dm) {
    const Row entered = Fields().Entered();
    // Blank fields take the defaults of TableSetup: 0 for the fee and the minimum, 1 for the
    // discount.
    const TableSetup setup{.mingcheng = entered.Text("mingcheng"),
                           .zyfl_id = entered.Int("leixing"),
                           .yg_id = entered.Int("yg_id"),
                           .danjia = fee_->IsBlank() ? 0 : fee_->CheckedNumber(),
                           .zdxf = minimum_->IsBlank() ? 0 : minimum_->CheckedNumber(),
                           .zhekou = discount_->IsBlank() ? 1 : discount_->CheckedNumber("请选择正确的折扣")};
    // A run ignores EditedTableId.
    if (BatchMode) {
        AddDiningTableRun(dm, first_->text(), last_->text(), setup);
    } else {
        SaveDiningTable(dm, EditedTableId, code_->text(), setup);
    }
}

Tzyfl_frm::Tzyfl_frm(Tdm& dm, int id, QWidget* parent)
    : FormDialog("zyfl_frm", "资源分类", parent), name_(Fields().AddText("mingcheng", "分类名称：")) {
    OnAccept([this, &dm, id] {
        // Set before saving, so that the cursor is already in the name when the save is refused.
        name_->setFocus();
        SaveTableCategory(dm, id, name_->text());
    });
}

}  // namespace mensaro
