#include "tableservice/kitchen/kitchen_queue.h"

#include <QScopedValueRollback>

#include "core/numbering.h"
#include "tableservice/kitchen/kitchen_tickets.h"

namespace mensaro {
namespace {

void SetPending(Tdm& dm, const QList<int>& line_ids, bool pending) {
    if (line_ids.isEmpty()) return;
    const Where where = Where().In("id", line_ids);
    dm.db.ExecSql("update xsc set isprint = ?" + where.Sql(), Values{pending} + where.Parameters());
}

}  // namespace

KitchenRow* KitchenQueue::Find(int line_id) {
    const auto row = std::ranges::find(rows_, line_id, &KitchenRow::xsc_id);
    return row == rows_.end() ? nullptr : &*row;
}

void KitchenQueue::Remove(int line_id) {
    rows_.removeIf([line_id](const KitchenRow& row) { return row.xsc_id == line_id; });
}

void KitchenQueue::RequireIdle() const {
    if (kitchen_printing_) throw Refusal("正在进行后厨打印，请稍后");
}

void KitchenQueue::Flush() {
    if (rows_.isEmpty() || kitchen_printing_) return;
    const QScopedValueRollback printing(kitchen_printing_, true);

    const Txtsz1& settings = dm_.Settings1;
    if (!settings.QuanBuDaYin && !settings.DaYinChuanCai && !settings.FenChuDaYin) {
        RecordOutcome(rows_, {});
        return rows_.clear();
    }

    const int ticket_no = NextDailyPrintNo(dm_);
    std::ranges::stable_sort(rows_, {}, &KitchenRow::spfl_id);
    const bool only_reprints =
        std::ranges::count(rows_, KitchenRow::Origin::Reprint, &KitchenRow::origin) == rows_.size();
    QStringList failures;
    while (!rows_.isEmpty()) {
        const auto at_table = [code = rows_.first().zy_zbianhao](const KitchenRow& row) {
            return row.zy_zbianhao == code;
        };
        KitchenRows table;
        std::ranges::copy_if(rows_, std::back_inserter(table), at_table);
        failures << PrintTable(table, ticket_no);
        rows_.removeIf(at_table);
    }
    if (failures.isEmpty()) return;
    if (!only_reprints) failures << "未打印的菜品已保留，请用“打印未打印菜品”补打。";
    throw Error("后厨打印失败\n" + failures.join('\n'));
}

QStringList KitchenQueue::PrintTable(const KitchenRows& rows, int ticket_no) {
    QStringList failures;
    QList<int> failed_lines;
    for (const KitchenTicket& ticket : ComposeKitchenTickets(dm_, rows, ticket_no)) {
        try {
            dm_.Print(ticket.report, ticket.printer, ticket.copies);
        } catch (const Error& error) {
            failures << "台位 " + rows.first().zy_zbianhao + "：" + error.Text();
            failed_lines << ticket.line_ids;
        }
    }
    RecordOutcome(rows, failed_lines);
    failures.removeDuplicates();
    return failures;
}

void KitchenQueue::RecordOutcome(const KitchenRows& rows, const QList<int>& failed_lines) {
    QList<int> now_pending;
    QList<int> now_printed;
    for (const KitchenRow& row : rows) {
        const bool failed = failed_lines.contains(row.xsc_id);
        if (failed && row.origin == KitchenRow::Origin::NewLine) now_pending << row.xsc_id;
        if (!failed && row.origin == KitchenRow::Origin::Pending) now_printed << row.xsc_id;
    }
    SetPending(dm_, now_pending, true);
    SetPending(dm_, now_printed, false);
}

}  // namespace mensaro
