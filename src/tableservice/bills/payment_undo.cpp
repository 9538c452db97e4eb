/*
 * Finds the payment recorded for a bill, reverses what it booked on the member and removes the
 * record. FindEarlierPayment gathers the header, the record and the credited rebate into an
 * EarlierPayment, and UndoPayment books the opposite amounts from it. DiscardEarlierPayment runs
 * both in one transaction with the deletion.
 */
#include "tableservice/bills/payment_undo.h"

namespace mensaro {
namespace {

// How much later than jzriqi a rebate's movement may be dated: for a payment at 12:00:00, up to
// 12:01:00 inclusive.
constexpr int kLongestCommitSeconds = 60;

// A record names its rebate whether or not the shop credited it; only the member's movements tell.
std::optional<Row> CreditedRebate(Tdm& dm, const Row& record) {
    if (record.Int("hy_id") == 0 || record.Number("fanquan") == 0) return {};
    const QDateTime paid = record.Time("jzriqi");
    return dm.db.First(
        "select hybianhao, hycardno, cardkindno, sfmoney, czmoney, shuoming, bz, fkfangshi from hychongmoney "
        "where hybianhao = ? and shuoming = ? and czmoney = ? and riqi between ? and ? order by id desc",
        {record["hy_id"], movement_kind::kRebate, record["fanquan"], paid,
         paid.addSecs(kLongestCommitSeconds)});
}

}  // namespace

WholeBill WholeBill::Containing(Tdm& dm, int xs_id) {
    const int union_id = dm.db.Scalar("select union_id from xs where id = ?", {xs_id}).Int();
    return {union_id == 0 ? xs_id : 0, union_id};
}

std::optional<EarlierPayment> FindEarlierPayment(Tdm& dm, WholeBill bill) {
    const std::optional<Row> header = dm.db.Find(bill.Table(), bill.Id());
    if (!header || header->Int("gscc_id") == 0) return {};
    // The header may hold the id negated: 12 and -12 both lead to record 12.
    const std::optional<Row> record = dm.db.Find("gscc", std::abs(header->Int("gscc_id")));
    if (!record) return {};
    const Row rebate = CreditedRebate(dm, *record).value_or(Row());
    return EarlierPayment{.gscc_id = record->Id(),
                          .handed_over = record->Flag("isUpload"),
                          .hy_id = record->Int("hy_id"),
                          .chuzhika = RoundTo(record->Number("chuzhika")),
                          .DianZiQuan = RoundTo(record->Number("DianZiQuan")),
                          .jifen = RoundTo(header->Number("jifen")),
                          .fanquan = rebate.Optional("czmoney").Number(),
                          .rebate_row = rebate};
}

void UndoPayment(Tdm& dm, const EarlierPayment& payment) {
    if (payment.hy_id == 0) return;
    // With chuzhika 100, DianZiQuan 20, a credited rebate of 5 and jifen 30, the member gets 100
    // and 15 back and loses 30 points.
    BookOnMember(dm, payment.hy_id, payment.chuzhika, payment.DianZiQuan - payment.fanquan, -payment.jifen);
    if (payment.fanquan == 0) return;
    // The credited row stays, and a copy with negated amounts balances it.
    dm.db.Insert("hychongmoney", payment.rebate_row.With({{"sfmoney", -payment.rebate_row.Number("sfmoney")},
                                                          {"czmoney", -payment.fanquan},
                                                          {"riqi", dm.Now()},
                                                          {"portName", dm.Settings1.portName}}));
}

void DiscardEarlierPayment(Tdm& dm, int xs_id) {
    Transaction transaction(dm.db);
    const WholeBill bill = WholeBill::Containing(dm, xs_id);
    const std::optional<EarlierPayment> payment = FindEarlierPayment(dm, bill);
    // Only reads have happened so far, so nothing is lost without a commit.
    if (!payment) return;
    UndoPayment(dm, *payment);
    dm.db.Delete("gscc", payment->gscc_id);
    // A merged bill has gscc_id in its header and in its members, so both are cleared. For a
    // single bill both statements reach the same row.
    dm.db.Update(bill.Table(), bill.Id(), {{"gscc_id", 0}, {"jifen", 0}});
    dm.db.ExecSql("update xs set gscc_id = 0 where " + bill.Members(), {bill.Id()});
    transaction.Commit();
}

void BookOnMember(Tdm& dm, int hy_id, double stored_value, double coupons, double points) {
    // The sums are made in the statement, so a booking from another till is not overwritten.
    // Without coalesce a null balance would stay null.
    dm.db.ExecSql(
        "update hy set ye = coalesce(ye, 0) + ?, DianZiQuan = coalesce(DianZiQuan, 0) + ?, "
        "jifen = coalesce(jifen, 0) + ?, totalScore = coalesce(totalScore, 0) + ? where id = ?",
        {RoundTo(stored_value), RoundTo(coupons), RoundTo(points), RoundTo(points), hy_id});
}

}  // namespace mensaro
