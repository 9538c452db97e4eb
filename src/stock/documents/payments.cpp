/*
 * Books payments against open documents of one kind. A payment is a header row plus one share row
 * for each document it covers, and both the partner's balance and the documents' own open amounts
 * move with it. SaveSupplierPayment() checks the shares, then books header, balance, documents and
 * share rows in one transaction, and DeleteSupplierPayment() books the same sums backwards. Both
 * go through Settle(), so the stored share rows are what a deletion gives back to the documents.
 */
#include "stock/documents/payments.h"

#include "core/logs.h"
#include "stock/quantities.h"

namespace mensaro {
namespace {

// Documents keep their supplier in gsh_id and payments in ghs_id, hence the parameter. The left
// joins keep rows whose supplier or employee is not found. `more_columns` must bring its own
// leading comma, as it is put straight after ygmc.
QString WithNames(const QString& table, const QString& supplier_column, const QString& more_columns = {}) {
    return QString(
               "select t.*, ghs.mingcheng as ghsmc, yg.mingcheng as ygmc%3 from %1 t "
               "left join ghs on ghs.id = t.%2 left join yg on yg.id = t.yg_id")
        .arg(table, supplier_column, more_columns);
}

void CheckShare(Tdm& dm, const DocumentKind& kind, const PaymentShare& share) {
    if (share.Exceeds(dm.db.Get(kind.table, share.document_id).Number("curqkjine"))) {
        throw Refusal(kind.inbound ? "还款金额不能大于应付金额" : "收款金额不能大于应收金额");
    }
}

// Negative amounts open the document again. One that was deleted is skipped.
void Settle(Tdm& dm, const DocumentKind& kind, const PaymentShare& share) {
    // A discount settles debt just as money does: with jine 90 and yhjine 10, curqkjine falls by
    // 100 and curyhjine rises by 10.
    dm.db.ExecSql("update " + kind.table + " set " + AddingTo("curqkjine") + ", " + AddingTo("curyhjine") +
                      " where id = ?",
                  {-(share.jine + share.yhjine), share.yhjine, share.document_id});
}

}  // namespace

bool PaymentShare::Exceeds(double open_amount) const {
    // Magnitudes are compared so that negative debts work too: -30 against an open -50 passes as
    // 30 against 50. Rounding first keeps a binary remainder, as in 0.1 + 0.2 against 0.3, from
    // refusing a full settlement.
    return std::abs(RoundQuantity(jine + yhjine)) > std::abs(RoundQuantity(open_amount));
}

Rows ListUnsettledDocuments(Tdm& dm, const DocumentKind& kind, int ghs_id) {
    return dm.db.OpenQuery(WithNames(kind.table, "gsh_id", ", t." + kind.ware.total + " as total") +
                               " where t.gsh_id = ? and t.curqkjine > 0 order by t.id",
                           {ghs_id});
}

int SaveSupplierPayment(Tdm& dm, const DocumentKind& kind, const SupplierPayment& payment) {
    if (payment.yg_id == 0) throw Refusal("请填写员工信息");
    QList<PaymentShare> shares = payment.shares;
    shares.removeIf([](const PaymentShare& share) { return share.jine == 0 && share.yhjine == 0; });

    Transaction transaction(dm.db);
    double amount = 0;
    double discount = 0;
    for (const PaymentShare& share : shares) {
        CheckShare(dm, kind, share);
        amount = RoundQuantity(amount + share.jine);
        discount = RoundQuantity(discount + share.yhjine);
    }
    // Tested on the sums, so shares of 30 and -30 are refused just as an empty list is.
    if (amount == 0 && discount == 0) throw Refusal(kind.inbound ? "请填写还款金额" : "请填写收款金额");

    const PaymentTables& tables = kind.payments;
    // One stamp serves the header and its shares, so that they carry the same employee and the
    // same server time.
    const Row stamp = {{"yg_id", payment.yg_id},
                       {"riqi", dm.db.Scalar("select " + dm.db.Sql().ServerTime()).Time()}};
    const int id = dm.db.Insert(
        tables.table, stamp.With({{"zbianhao", payment.number.Claim(dm, tables.table, tables.prefix)},
                                  {"jine", amount},
                                  {"yhjine", discount},
                                  {"bz", payment.bz},
                                  {"ghs_id", payment.ghs_id}}));
    AddToPartnerBalance(dm, kind.partner, payment.ghs_id, kind.DebtBalance(), -(amount + discount));
    for (const PaymentShare& share : shares) {
        Settle(dm, kind, share);
        dm.db.Insert(tables.shares, stamp.With({{"hkz_id", id},
                                                {kind.ware.paid_id, share.document_id},
                                                {"jine", share.jine},
                                                {"yhjine", share.yhjine}}));
    }
    WriteOperationLog(dm, kBusinessOperation, tables.name + " ");
    transaction.Commit();
    return id;
}

void DeleteSupplierPayment(Tdm& dm, const DocumentKind& kind, int id) {
    Transaction transaction(dm.db);
    const std::optional<Row> payment = dm.db.Find(kind.payments.table, id);
    if (!payment) return;
    if (payment->Flag("isUpload")) throw Refusal("该单子已经进行过交办，不能进行删除");

    AddToPartnerBalance(dm, kind.partner, payment->Int("ghs_id"), kind.DebtBalance(),
                        payment->Number("jine") + payment->Number("yhjine"));
    // The share rows must be read before they are deleted below. A stored 90 and 10 goes in as -90
    // and -10, so Settle() adds 100 to curqkjine and takes 10 from curyhjine.
    for (const Row& share : ListPaymentShares(dm, kind, id)) {
        Settle(dm, kind, {share.Int(kind.ware.paid_id), -share.Number("jine"), -share.Number("yhjine")});
    }
    dm.db.ExecSql("delete from " + kind.payments.shares + " where hkz_id = ?", {id});
    dm.db.Delete(kind.payments.table, id);
    transaction.Commit();
}

Rows ListSupplierPayments(Tdm& dm, const DocumentKind& kind, const DayRange& days, int ghs_id) {
    Where where = Where().During("t.riqi", days);
    if (ghs_id != 0) where.Add("t.ghs_id = ?", {ghs_id});
    return dm.db.OpenQuery(WithNames(kind.payments.table, "ghs_id") + where.Sql() + " order by t.id",
                           where.Parameters());
}

Rows ListPaymentShares(Tdm& dm, const DocumentKind& kind, int payment_id) {
    // The left join still lists a share whose document has been deleted, with the document's
    // columns null.
    return dm.db.OpenQuery(
        QString("select s.*, d.zbianhao, d.%1 as jhzje, d.curqkjine, d.curyhjine from %2 s "
                "left join %3 d on d.id = s.%4 where s.hkz_id = ? order by s.id")
            .arg(kind.ware.total, kind.payments.shares, kind.table, kind.ware.paid_id),
        {payment_id});
}

}  // namespace mensaro
