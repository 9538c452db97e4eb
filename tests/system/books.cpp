/*
 * Checks that the figures stored in a shop's database agree with the records they come from.
 * Groups of functions build rules, which pair a message with a query for the rows that break it;
 * most come from Agreement, which compares two sums for an id. CheckBooks runs them all in one
 * reading transaction and returns a line for each example found, so an empty list means that no
 * rule was broken.
 */
#include "system/books.h"

#include "core/vocabulary.h"
#include "platform/db/transaction.h"
#include "stock/documents/document_kinds.h"
#include "stock/goods/stock_lots.h"

namespace mensaro {
namespace {

constexpr int kMostExamples = 5;

// A rule holds when its query returns no rows, so the query must select what is wrong, with enough
// columns to find it by.
struct Rule {
    QString breach;
    QString offenders;  // the query that finds them
};
using Rules = QList<Rule>;

// `amounts` selects an id, an amount `stored` and an amount `expected`; those of one id are added up.
Rule Agreement(const QString& breach, const QStringList& amounts) {
    // The leading row of zeros names the columns for the whole union and adds nothing to a sum. An
    // id found on one side only counts as 0 on the other, so a missing record shows up as a
    // difference. The margin passes half a cent and rounding noise: 10 against 10.005 agrees, 10
    // against 10.01 does not.
    return {breach,
            "select id, sum(stored) as stored, sum(expected) as expected from (select 0 as id, 0.0 as "
            "stored, 0.0 as expected union all " +
                amounts.join(" union all ") +
                ") amounts group by id having abs(coalesce(sum(stored), 0) - coalesce(sum(expected), 0)) > "
                "0.0051"};
}

Rules StockRules() {
    // The xs_id of a take points into a different table for each leixing, so takes must be
    // filtered by kind before their ids are compared.
    const QString takes_of = "select xs_id, shuliang, 0 from kclist where leixing = '%1'";
    // Without coalesce, a line with a null qtzt would compare as null and drop out of the check.
    const QString kept = QString("coalesce(qtzt, '') <> '%1'").arg(line_mark::kReturned);
    // `id` names the column of `table` that a take's xs_id refers to. Where rows share it, as the
    // lines of one document do, their quantities are added up before the comparison.
    const auto issues = [&](const QString& kind, const QString& table, const QString& id) {
        return Agreement(table + " differs from its takes",
                         {takes_of.arg(kind), "select " + id + ", 0, shuliang from " + table});
    };
    // A lot received as 10 with 7 left needs takes of 3. An order line is compared directly if it
    // is a stocked item, and through its parts if it is a set: 3 sets with 2 of a stocked part
    // each need takes of 6. Transfers are matched by item and by the quantity received, so later
    // takes from the new lots do not disturb them.
    return {
        Agreement("a lot's quantity received is not its quantity left plus its takes",
                  {"select id, jhsl, shuliang from kc", "select kc_id, 0, shuliang from kclist"}),
        {"a take has lost its lot",
         "select id from kclist where not exists (select 1 from kc where kc.id = kc_id)"},
        Agreement(
            "an order line differs from its takes",
            {takes_of.arg(consumer_kind::kOrderLine),
             "select id, 0, shuliang from xsc where sp_sfjkc = 1 and sp_dbsp = 0 and " + kept,
             "select xsc.id, 0, xsc.shuliang * part.shuliang from xsc join xsc_dbmx part on xsc_id = xsc.id "
             "join sp on sp.id = mx_id where sfjkc = 1 and " +
                 kept}),
        issues(consumer_kind::kLoss, "kcpd_ps", "id"),
        issues(consumer_kind::kTransferOut, "diaoboc", "id"),
        issues(consumer_kind::kCustomerSale, "khxsc", "xs_id"),
        issues(consumer_kind::kPurchaseReturn, "jhthc", "xs_id"),
        Agreement("an item did not arrive where it was transferred",
                  {QString("select sp_id, jhsl, 0 from kc where leixing = '%1'").arg(lot_kind::kTransferIn),
                   "select sp_id, 0, shuliang from diaoboc"})};
}

Rules DocumentRules() {
    // Balances can be checked only after the loop, since kinds from different trades may share a
    // partner table and their debts must be added together.
    Rules rules;
    // The receivable less the payable.
    QMap<QString, QStringList> partners;
    for (const Trade* trade : {&GoodsPurchases(), &CustomerSales(), &MaterialPurchases()}) {
        for (const DocumentKind& kind : {trade->forth, trade->back}) {
            // An inbound document adds to the payable and so counts as negative; one that is not
            // inbound counts as positive.
            const int sign = kind.inbound ? -1 : 1;
            QStringList& debts = partners[PartnerTable(kind.partner)];
            debts << QString("select gsh_id, 0, %1 * qkjine from %2").arg(sign).arg(kind.table);
            rules << Agreement(kind.table + " differs from its lines",
                               {QString("select id, %1, 0 from %2").arg(kind.ware.total, kind.table),
                                QString("select %1, 0, jine from %2").arg(kind.ware.header_id, kind.lines)});
            // Kinds that are not the suppliers' add only their qkjine to the balance and have no
            // payments to compare.
            if (!kind.IsSuppliers()) continue;
            const PaymentTables& paid = kind.payments;
            // A payment takes the opposite sign, and its yhjine settles debt just as its jine
            // does. An inbound document with a qkjine of 100, then a payment of 60 with a yhjine
            // of 10, gives -100 + 70 = -30, which is a payable of 30.
            debts << QString("select ghs_id, 0, %1 * (jine + yhjine) from %2").arg(-sign).arg(paid.table);
            rules << Agreement(paid.table + " differs from its shares",
                               {"select id, jine, 0 from " + paid.table,
                                "select hkz_id, 0, jine from " + paid.shares})
                  << Agreement(
                         "what is open of " + kind.table + " differs from its payments",
                         {"select id, curqkjine, qkjine from " + kind.table,
                          QString("select d.id, 0, -s.jine - s.yhjine from %1 s join %2 d on d.id = s.%3")
                              .arg(paid.shares, kind.table, kind.ware.paid_id)});
        }
    }
    for (const auto& [table, debts] : partners.asKeyValueRange()) {
        rules << Agreement(
            "a balance in " + table + " differs from its documents",
            debts + QStringList{"select id, coalesce(ysjine, 0) - coalesce(yfjine, 0), 0 from " + table});
    }
    return rules;
}

// Reversing a bill moves no money, so every payment record counts.
Rules MemberRules() {
    // %3 stays open and is filled with "in" or "not in" below, so that a movement counts towards
    // either the e-coupons or the stored value, never both. The coalesce keeps movements with a
    // null shuoming on the "not in" side.
    const QString movements =
        QString("select hybianhao, 0, czmoney from hychongmoney where coalesce(shuoming, '') %3 ('%1', '%2')")
            .arg(movement_kind::kRebate, movement_kind::kCouponChange);
    // Payments and outgoing transfers count as negative: 100 charged, 30 spent and 20 passed to
    // another member must leave 50. Points start from beginScore, gain what the bills gave and
    // lose what was redeemed.
    return {Agreement(
                "a member's stored value differs from the movements and payments",
                {"select id, ye, 0 from hy", movements.arg("not in"), "select hy_id, 0, -chuzhika from gscc",
                 "select tkhbh, 0, jine from changehymoney", "select fkhbh, 0, -jine from changehymoney"}),
            Agreement("a member's e-coupons differ from the movements and payments",
                      {"select id, DianZiQuan, 0 from hy", movements.arg("in"),
                       "select hy_id, 0, -DianZiQuan from gscc"}),
            Agreement("a member's points differ from the bills and redemptions",
                      {"select id, jifen, beginScore from hy", "select hybianhao, 0, -jifen from addjf",
                       QString("select hy_id, 0, jifen from %1 bill where hy_id <> 0").arg(kBills)})};
}

Rules BillRules() {
    // A bill is reached through its own table or through its merged bill. The test for hbzdh <> 0
    // matters: without it, a bill with union_id 0 would match any open table that is not merged.
    // The abs lets a bill with gscc_id -7 agree with a merged bill that holds 7.
    return {
        {"no table leads to an open bill",
         QString("select id, union_id from xs where djzt = 0 and not exists (select 1 from zy where "
                 "zhuangtai = '%1' "
                 "and (zdh = xs.id or (hbzdh <> 0 and hbzdh = xs.union_id)))")
             .arg(table_state::kOpen)},
        {"a table and its bill disagree",
         QString(
             "select zy.id, zdh from zy left join xs on xs.id = zdh where (zhuangtai = '%1' or zdh <> 0) and "
             "(xs.id is null or djzt <> 0 or zy_id <> zy.id or union_id <> hbzdh or zhuangtai <> '%1')")
             .arg(table_state::kOpen)},
        {"a line and its bill disagree",
         "select xsc.id, xs_id from xsc left join xs on xs.id = xs_id where xs.id is null "
         "or (sp_id > 0 and coalesce(xsc.union_id, 0) not in (0, xs.union_id))"},
        {"a bill and its merged bill disagree",
         "select xs.id, union_id from xs left join \"union\" u on u.id = union_id where union_id <> 0 "
         "and (u.id is null or u.djzt <> xs.djzt or coalesce(u.gscc_id, 0) <> abs(coalesce(xs.gscc_id, 0)))"},
        Agreement(
            "a merged bill miscounts its tables",
            {"select id, xs_count, 0 from \"union\"", "select union_id, 0, 1 from xs where union_id <> 0"})};
}

Rules PaymentRules() {
    // Starts with a space because it is appended directly to a select list. The inner join leaves
    // out closed bills without a payment record; the first rule below reports those.
    const QString paid = QString(" from %1 bill join gscc on gscc.id = gscc_id where djzt <> 0").arg(kBills);
    // A payment used by no bill or by two differs from the expected 1. Cash counts less the
    // change: 100 given and 12 returned cover 88 due. The factor ismiandan brings in yufjine for
    // waived bills only. Lines are summed by the gscc_id of their bill, so tables settled by one
    // payment are added together.
    return {
        {"a closed bill has no payment record",
         QString("select xs_id, union_id from %1 bill where djzt <> 0 and not exists (select 1 from gscc "
                 "where gscc.id = gscc_id)")
             .arg(kBills)},
        Agreement("a payment record does not belong to exactly one bill",
                  {"select id, 0, 1 from gscc",
                   QString("select abs(gscc_id), 1, 0 from %1 bill where gscc_id <> 0").arg(kBills)}),
        // A waived bill's deposit stays in the drawer.
        Agreement("a payment does not add up to the amount due",
                  {"select gscc.id, xianjin + DianZiQuan + daijinquan + yinhangka + chuzhika - gscc.zljine + "
                   "coalesce(GuaZhang_JinE, 0) + coalesce(MianDan_JinE, 0), ysjine + ismiandan * yufjine" +
                   paid}),
        Agreement("the amount due of a payment is not what its lines come to",
                  {"select gscc.id, ysjine + coalesce(mlyh, 0) + yh_zzyh, 0" + paid,
                   "select gscc_id, 0, jine from xsc join xs on xs.id = xs_id where djzt <> 0"})};
}

// A row carries one mark, so what was counted twice leaves the first handover with less than it summed.
Rules HandoverRules() {
    Rules rules;
    // The marks hold the id of the handover that counted a row, so grouping by mark rebuilds the
    // sum that the handover stored.
    const auto sums = [&](const QString& column, const QString& marked_rows) {
        rules << Agreement("a handover's " + column + " is not what it marked",
                           {"select id, " + column + ", 0 from jjb", marked_rows});
    };
    // A debt that is paid in a later shift is that shift's repayment.
    const QString sales =
        "select isUpload, 0, %1 from gscc where isUpload > 0 and IsGZUpload in (0, isUpload)";
    // A payment marked 3 in isUpload is a sale of handover 3 while IsGZUpload is 0 or 3. With
    // IsGZUpload 5 it leaves the sales of 3 and becomes a repayment in 5, so the two queries never
    // count one payment twice.
    const QString repayments = "select IsGZUpload, 0, %1 from gscc where IsGZUpload > isUpload";
    for (const auto& [sale, repayment, amount] : {std::tuple("xsxianjin", "gzxianjin", "xianjin - zljine"),
                                                  {"xsyinhangka", "gzyinhangka", "yinhangka"},
                                                  {"hycard", "gzhycard", "chuzhika"},
                                                  {"xsdaijinquan", "gzdaijinquan", "daijinquan"}}) {
        sums(sale, sales.arg(amount));
        sums(repayment, repayments.arg(amount));
    }
    const QString marked = "select isUpload, 0, %1 from %2 where isUpload > 0";
    // In this loop and the two after it, the handover's column bears the name of the table it
    // sums; only the expression for the amount paid differs.
    for (const char* table : {"jh", "jhth"}) sums(table, marked.arg("sfjine", table));
    for (const char* table : {"ycljh", "yclth"}) sums(table, marked.arg("ysjine - qkjine", table));
    for (const char* table : {"jhhkz", "thhkz", "ycljhhkz", "yclthhkz"})
        sums(table, marked.arg("jine", table));
    return rules;
}

// Gives, for example, "id 7, stored 6, expected 5".
QString Described(const Row& row) {
    QStringList fields;
    for (const QString& name : row.Names()) fields << name + " " + row.Text(name);
    return fields.join(", ");
}

}  // namespace

QStringList CheckBooks(Database& db) {
    // Held until the function returns, so that all the queries run inside the same transaction.
    const Transaction one_state(db, Transaction::Reading);
    QStringList breaches;
    for (const Rule& rule :
         StockRules() + DocumentRules() + MemberRules() + BillRules() + PaymentRules() + HandoverRules()) {
        // The limit is for each rule: one with 12 offenders adds 5 lines and cannot crowd out the
        // others, but the number of lines does not tell how many rows are wrong.
        for (const Row& row : db.OpenQuery(rule.offenders).mid(0, kMostExamples))
            breaches << rule.breach + ": " + Described(row);
    }
    return breaches;
}

}  // namespace mensaro
