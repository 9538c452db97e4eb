/*
 * Collects what the kitchens still lack of a bill and words it as a question for the cashier.
 * FindUnsentTickets sorts unprinted dishes into those in hand at another till and those owed by
 * printers, then adds the return slips still waiting. Question() turns the groups into text, one
 * line for each group.
 */
#include "checkout/bill/unsent_tickets.h"

#include "tableservice/kitchen/kitchen_dues.h"

namespace mensaro {
namespace {

using enum KitchenTicketKind;

// Groups keep the order in which their printers first appear. The same dish ordered on two lines
// is named once in a group.
void AddTo(QList<std::pair<QString, QStringList>>& groups, const QString& printer, const QString& item) {
    auto group = std::ranges::find(groups, printer, &std::pair<QString, QStringList>::first);
    if (group == groups.end()) group = groups.insert(groups.end(), {printer, {}});
    if (!group->second.contains(item)) group->second << item;
}

// The printer of a return slip as the print settings name it now.
QString ReturnSlipPrinter(Tdm& dm, const Row& slip) {
    const Txtsz1& settings = dm.Settings1;
    switch (static_cast<KitchenTicketKind>(slip.Int("leixing"))) {
        case ReturnOwn:
            return settings.TuiCaiDaYinJi;
        case ReturnKitchen:
            return slip.Text("dyj");
        case ReturnSecondKitchen:
            return slip.Text("dyj2");
        case ReturnPassOn:
            return settings.ChuanCaiDaYinJi;
        default:
            return settings.QuanBuDaYinJi;
    }
}

// Two dishes missed by one printer give a line like “热菜没有收到：拍黄瓜、…”; a group without a printer name
// begins with `unnamed` alone.
QStringList Lines(const QList<std::pair<QString, QStringList>>& groups, const QString& missed,
                  const QString& unnamed) {
    QStringList lines;
    for (const auto& [printer, items] : groups)
        lines << (printer.isEmpty() ? unnamed : printer + missed) + "：" + items.join("、");
    return lines;
}

}  // namespace

UnsentTickets FindUnsentTickets(Tdm& dm, const WholeBill& bill) {
    UnsentTickets unsent;
    // The condition from Members() comes first and takes bill.Id(), so the parameters must keep
    // this order. Without the coalesce, a line whose qtzt is null would fail the comparison and
    // drop out.
    const Rows lines = dm.db.OpenQuery(
        "select xsc.id, xsc.sp_mingcheng, xsc.isprint from xsc join xs on xs.id = xsc.xs_id where " +
            bill.Members() +
            " and coalesce(xsc.isprint, 0) <> 0 and xsc.sp_id > 0 and coalesce(xsc.qtzt, '') <> ? "
            "order by xsc.id",
        {bill.Id(), line_mark::kReturned});
    // Gathered first so that PrintersOwed is asked once for all lines instead of once for each.
    QList<std::pair<int, int>> owed;
    for (const Row& line : lines) {
        const int state = line.Int("isprint");
        if (kitchen_due::InHand(state)) {
            if (!unsent.in_hand.contains(line.Text("sp_mingcheng")))
                unsent.in_hand << line.Text("sp_mingcheng");
        } else {
            owed << std::pair{line.Id(), state};
        }
    }
    const QHash<int, QString> printers = PrintersOwed(dm, owed);
    for (const Row& line : lines) {
        if (kitchen_due::InHand(line.Int("isprint"))) continue;
        // The names come separated by spaces: "热菜 总单 热菜" becomes "热菜、总单". If no name is left, the
        // dish joins the group with the empty name.
        QStringList names = printers.value(line.Id()).split(' ', Qt::SkipEmptyParts);
        names.removeDuplicates();
        AddTo(unsent.owed, names.join("、"), line.Text("sp_mingcheng"));
    }

    // The left join keeps a slip whose category row no longer exists.
    const Rows slips = dm.db.OpenQuery(
        "select xsc_dy.xsc_id, xsc_dy.leixing, xsc_dy.shuliang, xsc.sp_mingcheng, xsc.sp_danwei, spfl.dyj, "
        "spfl.dyj2 "
        "from xsc_dy join xsc on xsc.id = xsc_dy.xsc_id join xs on xs.id = xsc.xs_id "
        "left join spfl on spfl.id = xsc_dy.spfl_id where " +
            bill.Members() + " and xsc_dy.leixing between ? and ? order by xsc_dy.id",
        {bill.Id(), int(ReturnOwn), int(ReturnWholeOrder)});
    for (const Row& slip : slips) {
        // One line can have several slips, but its id is wanted once.
        if (!unsent.returned_lines.contains(slip.Int("xsc_id"))) unsent.returned_lines << slip.Int("xsc_id");
        AddTo(
            unsent.return_slips, ReturnSlipPrinter(dm, slip),
            slip.Text("sp_mingcheng") + " " + FormatNumber(slip.Number("shuliang")) + slip.Text("sp_danwei"));
    }
    return unsent;
}

// Sections with nothing to report are left out, but the closing question is always added, so
// IsEmpty() should be consulted first.
QString UnsentTickets::Question() const {
    QStringList said;
    if (!owed.isEmpty() || !in_hand.isEmpty()) {
        said << "以下菜品还没有送到厨房：";
        said << Lines(owed, "没有收到", "没有打印");
        if (!owed.isEmpty()) said << "结账后不再打印这些菜品。";
        if (!in_hand.isEmpty()) {
            said << "正在其他收银端点菜或打印：" + in_hand.join("、") << "结账后仍由那台收银端送到厨房。";
        }
    }
    if (!return_slips.isEmpty()) {
        said << "以下退菜单还没有送到厨房：";
        said << Lines(return_slips, "没有收到", "没有打印");
        said << "结账后会再打印这些退菜单；选择“否”可以先用“补打退菜单”打印。";
    }
    said << "是否继续结账？";
    return said.join('\n');
}

}  // namespace mensaro
