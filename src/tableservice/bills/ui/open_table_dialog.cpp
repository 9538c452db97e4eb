/*
 * Asks who is sitting down at one or more tables and gives the answers to a handler; in SeatGuests
 * that handler opens the bills. The form reports only the first table's id, and SeatGuests puts in
 * each table's own id in turn. Progress is kept outside the dialog, so accepting again after an
 * error goes on with the first table that has no bill yet.
 */
#include "tableservice/bills/ui/open_table_dialog.h"

#include "core/ui/choices.h"

namespace mensaro {
namespace {

void Describe(Form& form, const QList<TZYClass>& tables) {
    QString codes;
    // Codes "A1" and "A2" give " A1 A2". The list must not be empty, because first() is called on
    // it.
    for (const TZYClass& table : tables) codes += ' ' + table.zbianhao;
    QLabel* label = form.AddValue("lbltwbh", "台位编号：");
    label->setText(tables.size() > 1 ? codes : tables.first().zbianhao);
    label->setWordWrap(true);
    if (tables.size() > 1) return;
    form.AddValue("lbltwlx", "台位类型：")->setText(tables.first().leixing);
    form.AddValue("lbldanjia", "台位费用：")->setText(FormatNumber(tables.first().danjia));
    form.AddValue("lblzdxf", "最低消费：")->setText(FormatNumber(tables.first().zdxf));
}

}  // namespace

Tkaitai_frm::Tkaitai_frm(Tdm& dm, const QList<TZYClass>& tables, int waiter_id, Ask ask, Handler on_accept,
                         QWidget* parent)
    : FormDialog("kaitai_frm", "开单", parent) {
    Form& form = Fields();
    Describe(form, tables);
    NumberEdit* guests = form.AddNumber("edtrs", "顾客人数：", "1", GuestsShape());
    guests->selectAll();
    guests->setFocus();
    ChoiceBox* waiter = form.Add("服务员：", FillEmployeeCombo(dm, new ChoiceBox("cbbyg")));
    waiter->SelectId(waiter_id);
    ChoiceBox* introducer = form.Add("介绍人：", FillEmployeeCombo(dm, new ChoiceBox("cbbjsr")));
    QLineEdit* remark = form.AddText("bz", "备注：");
    // The fields are hidden rather than left out, so the accept handler can still read both.
    if (ask == Ask::GuestsAndWaiter) {
        form.SetShown(introducer, false);
        form.SetShown(remark, false);
    }

    // Widget pointers and the id are copied, since the constructor's locals are gone by the time
    // OK is pressed.
    QPushButton* ok = OnAccept([=, table_id = tables.first().id] {
        on_accept({.zy_id = table_id,
                   .rs = static_cast<int>(guests->Parsed().value_or(0)),
                   .yg_id = waiter->CurrentId(),
                   .jsr_id = introducer->CurrentId(),
                   .bz = remark->text()});
    });
    OnEnter(guests, [ok] { ok->setFocus(); });
}

Seating SeatGuests(Tdm& dm, const QList<TZYClass>& tables, int waiter_id, QWidget* parent) {
    Seating seating;
    // After a database error the dialog stays open, and the next try goes on where this one stopped.
    const auto open = [&](NewBill bill) {
        try {
            // If the second of three tables fails, bill_ids holds one id and the next try starts
            // at mid(1), the second table.
            for (const TZYClass& table : tables.mid(seating.bill_ids.size())) {
                bill.zy_id = table.id;
                seating.bill_ids << FailingAs("开单失败", [&] { return OpenBill(dm, bill); });
            }
        } catch (const TableTaken&) {
            seating.table_taken = true;
        }
    };
    Tkaitai_frm(dm, tables, waiter_id, Tkaitai_frm::Ask::Everything, open, parent).ShowModal();

    return seating;
}

}  // namespace mensaro
