/*
 * Splits a bill's unprinted lines into two lists, one to print and one held back, and lets the
 * cashier move lines between them. The constructor sorts each pending row into a list and labels
 * it. Double-clicks then shift rows across, and LinesToPrint reads what the print list holds at
 * that moment. The held list has no member of its own, since only the print list counts for the
 * result.
 */
#include "tableservice/kitchen/ui/pending_lines_dialog.h"

#include "tableservice/kitchen/kitchen_dues.h"

namespace mensaro {
namespace {

DataGrid* NewList(const QString& name) {
    return new DataGrid(
        name, {TextColumn("zy_zbianhao", "台位"), NumberColumn("zy_rs", "人数"),
               TextColumn("sp_mingcheng", "商品名称"), TextColumn("sp_danwei", "单位"),
               NumberColumn("shuliang", "数量"), TextColumn("dyj", "打印机"), TextColumn("bz", "备注")});
}

void MoveOnActivate(DataGrid* from, DataGrid* to) {
    from->OnActivate([from, to] {
        // The row is copied across while it is still the current one; after Remove, Current would
        // no longer stand for it.
        to->Append(*from->Current());
        from->Remove(from->CurrentIndex());
    });
}

}  // namespace

// The isprint value comes from the row itself, though no column shows it, so it is the state from
// opening time and not a fresh read. Lines in the held list are simply absent from the result.
QHash<int, int> Txsc_print_frm::LinesToPrint() const {
    QHash<int, int> lines;
    for (const Row& row : to_print_->AllRows()) lines[row.Int("xsc_id")] = row.Int("isprint");
    return lines;
}

Txsc_print_frm::Txsc_print_frm(const KitchenRows& pending, const QHash<int, QString>& printers,
                               const QHash<int, QStringList>& parts, const QSet<int>& may_have_printed,
                               QWidget* parent)
    : FormDialog("xsc_print_frm", "销售单打印", parent), to_print_(NewList("to_print")) {
    DataGrid* held = NewList("held");
    Rows free;
    Rows in_hand;
    for (const KitchenRow& row : pending) {
        // A package whose own tickets are out names the parts that still wait, as the failures did.
        const QStringList waiting = parts.value(row.xsc_id);
        // With parts A and B still waiting in package P the name reads "A、B（P）"; with no waiting
        // parts it is just the line's own name.
        const QString dish =
            waiting.isEmpty() ? row.sp_mingcheng : waiting.join("、") + "（" + row.sp_mingcheng + "）";
        (kitchen_due::InHand(row.isprint) || may_have_printed.contains(row.xsc_id) ? in_hand : free)
            << ToRow(row).With({{"sp_mingcheng", dish},
                                {"shuliang", row.shuliang},
                                {"dyj", printers.value(row.xsc_id)},
                                {"isprint", row.isprint}});
    }
    to_print_->SetRows(free);
    held->SetRows(in_hand);
    MoveOnActivate(to_print_, held);
    MoveOnActivate(held, to_print_);

    Add(Titled("打印列表", to_print_), 3);
    Add(Titled("暂不打印列表", held), 2);
    Add(
        NewLabel("双击一行，可以把它移到另一个列表。\n还在点菜或正在打印的菜品先放在暂不打印列表；"
                 "那台收银机已经关掉时，再把它们移到打印列表。\n打印机标着“可能已收到”的菜品，"
                 "打印服务没有回答是否收下：先问厨房，没有收到再把它们移到打印列表。",
                 "hint"));
    OnAccept({})->setFocus();
    resize(680, 580);
}

}  // namespace mensaro
