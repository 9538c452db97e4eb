/*
 * Keeps account of the tickets that order lines still owe, split between the state in xsc.isprint
 * and the rows of xsc_dy. TicketsOf works tickets out from the print settings and OweTickets
 * stores them. Around a print run ClaimLines takes the lines, ClearDues and AddDues record how
 * tickets went, and ReleaseLines sets the state from the rows that are left. A line in state
 * kEverything is answered from the settings, the others from their stored rows.
 */
#include "tableservice/kitchen/kitchen_dues.h"

#include "tableservice/kitchen/kitchen_row.h"

namespace mensaro {
namespace {

using enum KitchenTicketKind;

// A package that lists the same goods in two part rows would otherwise owe one ticket twice. Dues
// are equal only when all four fields are.
void AddOnce(Dues& dues, const Due& due) {
    if (!dues.contains(due)) dues << due;
}

// `part` is the package's part that `category` cooks, 0 for the line's own dish.
void AddKitchens(Dues& dues, Tdm& dm, int line_id, const Row& category, KitchenPrinters printers,
                 int part = 0) {
    // FenChuDaYin governs only the tickets per kitchen; whole-order and pass-on tickets have their
    // own switches in TicketsOf.
    if (!dm.Settings1.FenChuDaYin || category.Int("spfl_id") == 0) return;
    if (!category.Text("dyj").isEmpty()) AddOnce(dues, {line_id, Kitchen, category.Int("spfl_id"), part});
    if (printers == KitchenPrinters::All && !category.Text("dyj2").isEmpty()) {
        AddOnce(dues, {line_id, SecondKitchen, category.Int("spfl_id"), part});
    }
}

void Insert(Tdm& dm, const Due& due) {
    dm.db.Insert(
        "xsc_dy",
        {{"xsc_id", due.xsc_id}, {"leixing", int(due.kind)}, {"spfl_id", due.spfl_id}, {"mx_id", due.mx_id}});
}

Due DueOf(const Row& row) {
    return {row.Int("xsc_id"), static_cast<KitchenTicketKind>(row.Int("leixing")), row.Int("spfl_id"),
            row.Int("mx_id")};
}

Where OfLines(const QList<int>& line_ids, const QString& column = "xsc_id") {
    return Where().In(column, line_ids);
}

}  // namespace

Dues TicketsOf(Tdm& dm, const QList<int>& line_ids, KitchenPrinters printers) {
    if (line_ids.isEmpty()) return {};
    const Txtsz1& settings = dm.Settings1;
    // Lines without goods and returned lines owe nothing. The coalesce matters because comparing
    // null with <> is never true in SQL, which would drop lines whose qtzt is null.
    const Where lines = Where(OfLines(line_ids, "xsc.id"))
                            .Add("xsc.sp_id > 0 and coalesce(xsc.qtzt, '') <> ?", {line_mark::kReturned});
    const Rows rows = dm.db.OpenQuery(
        "select xsc.id as xsc_id, xsc.sp_dbsp, spfl.id as spfl_id, spfl.mingcheng, spfl.dyj, spfl.dyj2 "
        "from xsc left join sp on sp.id = xsc.sp_id left join spfl on spfl.id = sp.spfl_id" +
            lines.Sql() + " order by xsc.id",
        lines.Parameters());
    Dues dues;
    for (const Row& line : rows) {
        const int id = line.Int("xsc_id");
        // An ignored category stays off the whole-order and pass-on tickets only; its kitchen
        // tickets are still added below.
        if (!IsCategoryIgnored(dm, "HuLueFenLei", line.Text("mingcheng"))) {
            if (settings.QuanBuDaYin) dues << Due{id, WholeOrder, 0};
            if (settings.DaYinChuanCai) dues << Due{id, PassOn, 0};
        }
        AddKitchens(dues, dm, id, line, printers);
        // Say a package in category 3 has part 12 in category 5, and only category 5 has a second
        // printer. With KitchenPrinters::All it owes Kitchen 3 with part 0, then Kitchen 5 and
        // SecondKitchen 5 with part 12.
        if (!line.Flag("sp_dbsp")) continue;
        for (const Row& part :
             dm.db.OpenQuery("select part.mx_id, spfl.id as spfl_id, spfl.dyj, spfl.dyj2 from xsc_dbmx part "
                             "join sp on sp.id = part.mx_id join spfl on spfl.id = sp.spfl_id "
                             "where part.xsc_id = ? order by part.id",
                             {id})) {
            AddKitchens(dues, dm, id, part, printers, part.Int("mx_id"));
        }
    }
    return dues;
}

void OweTickets(Tdm& dm, const QList<int>& line_ids, int state, KitchenPrinters printers) {
    const Dues dues = TicketsOf(dm, line_ids, printers);
    // Stored rows are not checked here, so a line that may have some must go through ForgetDues
    // first, as in ClaimLines and ListDues.
    for (const Due& due : dues) Insert(dm, due);
    for (const int id : LineIds(dues)) dm.db.ExecSql("update xsc set isprint = ? where id = ?", {state, id});
}

Claim ClaimLines(Tdm& dm, const QList<std::pair<int, int>>& lines_seen) {
    Transaction transaction(dm.db);
    QList<int> claimed;
    for (const auto& [id, state] : lines_seen) {
        if (state == kitchen_due::kNone) continue;
        // The old state in the condition decides who gets the line. If two tills both saw 2, the
        // first update sets 4 and reports one row; the second no longer finds 2, reports 0 and
        // skips the line. A line returned in the meantime is skipped the same way.
        const int changed = dm.db.ExecSql(
            "update xsc set isprint = ? where id = ? and isprint = ? and coalesce(qtzt, '') <> ?",
            {kitchen_due::kPrinting, id, state, line_mark::kReturned});
        if (changed == 0) continue;
        claimed << id;
        if (state == kitchen_due::kEverything) {
            // Leftover rows go first so that no ticket is listed twice. If the settings ask for no
            // ticket, the line stays in kPrinting without dues until ReleaseLines ends the claim.
            ForgetDues(dm, {id});
            OweTickets(dm, {id}, kitchen_due::kPrinting);
        }
    }
    // Read after the loop, so that the tickets just listed are included.
    Claim claim{claimed, DuesOf(dm, claimed)};
    transaction.Commit();
    return claim;
}

void ListDues(Tdm& dm, const QList<int>& line_ids) {
    if (line_ids.isEmpty()) return;
    Transaction transaction(dm.db);
    // Lines in other states keep their rows, since working the tickets out again would bring back
    // those already printed.
    const Where lines = Where(OfLines(line_ids, "id")).Add("isprint = ?", {kitchen_due::kEverything});
    const QList<int> everything =
        Ints(dm.db.OpenQuery("select id from xsc" + lines.Sql() + " order by id", lines.Parameters()), "id");
    ForgetDues(dm, everything);
    OweTickets(dm, everything, kitchen_due::kListed);
    transaction.Commit();
}

void ClearDues(Tdm& dm, const Dues& printed) {
    if (printed.isEmpty()) return;
    Transaction transaction(dm.db);
    for (const Due& due : printed) {
        // One line can owe several tickets, so all four fields are needed to remove just this one.
        // The coalesce lets a row with a null mx_id match a due whose part is 0.
        dm.db.ExecSql(
            "delete from xsc_dy where xsc_id = ? and leixing = ? and spfl_id = ? and coalesce(mx_id, 0) = ?",
            {due.xsc_id, int(due.kind), due.spfl_id, due.mx_id});
    }
    transaction.Commit();
}

void AddDues(Tdm& dm, const Dues& failed, const Dues& may_have_printed) {
    // `may_have_printed` has no effect by itself: with no failed tickets nothing is marked.
    if (failed.isEmpty()) return;
    Transaction transaction(dm.db);
    const Dues stored = DuesOf(dm, LineIds(failed));
    for (const Due& due : failed) {
        if (!stored.contains(due)) Insert(dm, due);
    }
    // Comes after the inserts, so that rows added just now get the mark too.
    for (const Due& due : may_have_printed) {
        dm.db.ExecSql(
            "update xsc_dy set isprint = ? where xsc_id = ? and leixing = ? and spfl_id = ? and "
            "coalesce(mx_id, 0) = ?",
            {ticket_due::kMayHavePrinted, due.xsc_id, int(due.kind), due.spfl_id, due.mx_id});
    }
    transaction.Commit();
}

QSet<int> LinesThatMayHavePrinted(Tdm& dm, const QList<int>& line_ids) {
    if (line_ids.isEmpty()) return {};
    // Kinds below ReturnOwn are the order's own tickets, 1 to 5. Return slips are left out because
    // their isprint is used differently.
    const Where lines =
        Where(OfLines(line_ids))
            .Add("leixing < ? and isprint = ?", {int(ReturnOwn), ticket_due::kMayHavePrinted});
    const QList<int> ids = Ints(
        dm.db.OpenQuery("select xsc_id from xsc_dy" + lines.Sql() + " order by xsc_id", lines.Parameters()),
        "xsc_id");
    return {ids.begin(), ids.end()};
}

void ReleaseLines(Tdm& dm, const QList<int>& line_ids, bool claimed) {
    if (line_ids.isEmpty()) return;
    Transaction transaction(dm.db);
    Where lines = OfLines(line_ids, "id");
    if (claimed) {
        lines.Add("isprint = ?", {kitchen_due::kPrinting});
    } else {
        // States 3 and 4 are missing on purpose: a reprint must not release a line that another
        // till has in hand.
        lines.Add("coalesce(isprint, 0) in (?, ?, ?)",
                  {kitchen_due::kNone, kitchen_due::kEverything, kitchen_due::kListed});
    }
    // A claimed line with two rows goes to 2 when one has been cleared and to 0 when both have.
    // Return slips count as rows too. A line in kEverything without rows would also go to 0, so
    // ListDues has to run before a reprint is released.
    dm.db.ExecSql(QString("update xsc set isprint = case when exists (select 1 from xsc_dy where "
                          "xsc_dy.xsc_id = xsc.id) then %1 else %2 end")
                          .arg(kitchen_due::kListed)
                          .arg(kitchen_due::kNone) +
                      lines.Sql(),
                  lines.Parameters());
    transaction.Commit();
}

void HoldLines(Tdm& dm, const QList<int>& line_ids) {
    if (line_ids.isEmpty()) return;
    Where lines = OfLines(line_ids, "id");
    lines
        .Add("coalesce(isprint, 0) in (?, ?, ?)",
             {kitchen_due::kNone, kitchen_due::kEverything, kitchen_due::kListed})
        .Add("exists (select 1 from xsc_dy where xsc_dy.xsc_id = xsc.id and xsc_dy.leixing < ?)",
             {int(KitchenTicketKind::ReturnOwn)});
    Transaction transaction(dm.db);
    dm.db.ExecSql("update xsc set isprint = " + QString::number(kitchen_due::kPrinting) + lines.Sql(),
                  lines.Parameters());
    transaction.Commit();
}

void ForgetDues(Tdm& dm, const QList<int>& line_ids, ReturnSlips slips) {
    if (line_ids.isEmpty()) return;
    Where lines = OfLines(line_ids);
    if (slips == ReturnSlips::Keep) lines.Add("leixing < ?", {int(ReturnOwn)});
    dm.db.ExecSql("delete from xsc_dy" + lines.Sql(), lines.Parameters());
}

// Returns every kind of ticket, return slips included, in the order in which the rows were
// numbered.
Dues DuesOf(Tdm& dm, const QList<int>& line_ids) {
    if (line_ids.isEmpty()) return {};
    const Where lines = OfLines(line_ids);
    Dues dues;
    for (const Row& row :
         dm.db.OpenQuery("select * from xsc_dy" + lines.Sql() + " order by id", lines.Parameters()))
        dues << DueOf(row);
    return dues;
}

// The printer is looked up at the time of the call and is not stored with the due, so changing a
// category's printer also redirects tickets already owed.
QString PrinterOf(Tdm& dm, const Due& due) {
    const Txtsz1& settings = dm.Settings1;
    switch (due.kind) {
        case WholeOrder:
            return settings.QuanBuDaYinJi.isEmpty() ? "总单" : settings.QuanBuDaYinJi;
        case PassOn:
            return settings.ChuanCaiDaYinJi.isEmpty() ? "传菜" : settings.ChuanCaiDaYinJi;
        case Kitchen:
        case SecondKitchen:
            return dm.db
                .Scalar(
                    QString("select ") + (due.kind == Kitchen ? "dyj" : "dyj2") + " from spfl where id = ?",
                    {due.spfl_id})
                .Text();
        default:
            return settings.QuanBuDaYinJi;
    }
}

namespace {

// What each line still owes, as the cashier saw its state.
Dues Owed(Tdm& dm, const QList<std::pair<int, int>>& lines_seen) {
    QList<int> everything;
    QList<int> listed;
    // Only kEverything is worked out from the settings; any other state, even kNone, is answered
    // from the rows of xsc_dy.
    for (const auto& [id, state] : lines_seen)
        (state == kitchen_due::kEverything ? everything : listed) << id;
    return TicketsOf(dm, everything) + DuesOf(dm, listed);
}

}  // namespace

QHash<int, QString> PrintersOwed(Tdm& dm, const QList<std::pair<int, int>>& lines_seen) {
    QList<int> listed;
    for (const auto& [id, state] : lines_seen) {
        if (state != kitchen_due::kEverything) listed << id;
    }
    const Where lines =
        Where(OfLines(listed))
            .Add("leixing < ? and isprint = ?", {int(ReturnOwn), ticket_due::kMayHavePrinted});
    Dues may_have_printed;
    if (!listed.isEmpty()) {
        for (const Row& row :
             dm.db.OpenQuery("select * from xsc_dy" + lines.Sql() + " order by id", lines.Parameters()))
            may_have_printed << DueOf(row);
    }
    // Those that may have the ticket come last, marked once: "hot whole pass（可能已收到）".
    QHash<int, std::pair<QStringList, QStringList>> names;
    for (const Due& due : Owed(dm, lines_seen)) {
        const bool kitchen_ticket =
            due.kind == WholeOrder || due.kind == PassOn || due.kind == Kitchen || due.kind == SecondKitchen;
        // Other kinds add an empty name, so their line still gets an entry in the result.
        const QString name = kitchen_ticket ? PrinterOf(dm, due) : QString();
        auto& [owed, maybe] = names[due.xsc_id];
        // A printer can end up in both lists when it surely lacks one ticket and may have received
        // another.
        QStringList& list = may_have_printed.contains(due) ? maybe : owed;
        if (!list.contains(name)) list << name;
    }
    QHash<int, QString> joined;
    for (auto name = names.cbegin(); name != names.cend(); ++name) {
        const auto& [owed, maybe] = name.value();
        QStringList all = owed;
        if (!maybe.isEmpty()) all << maybe.join(" ") + kMayHavePrintedMark;
        joined[name.key()] = all.join(" ");
    }
    return joined;
}

QHash<int, QStringList> PartsOwed(Tdm& dm, const QList<std::pair<int, int>>& lines_seen) {
    QHash<int, QList<int>> parts;
    QSet<int> whole_lines;
    for (const Due& due : Owed(dm, lines_seen)) {
        if (due.mx_id == 0) {
            whole_lines << due.xsc_id;
        } else if (!parts[due.xsc_id].contains(due.mx_id)) {
            parts[due.xsc_id] << due.mx_id;
        }
    }
    QHash<int, QStringList> names;
    for (auto line = parts.cbegin(); line != parts.cend(); ++line) {
        // Checked after all dues have been read, because a due for the whole line may come later
        // than those for its parts.
        if (whole_lines.contains(line.key())) continue;
        for (const int part : line.value()) names[line.key()] << dm.db.Get("sp", part).Text("mingcheng");
    }
    return names;
}

// Gives each line once, in the order of its first due.
QList<int> LineIds(const Dues& dues) {
    QList<int> ids;
    for (const Due& due : dues) {
        if (!ids.contains(due.xsc_id)) ids << due.xsc_id;
    }
    return ids;
}

}  // namespace mensaro
