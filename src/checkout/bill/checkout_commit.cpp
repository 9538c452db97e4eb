/*
 * Writes a finished checkout to the database in one transaction, after testing the user's rights
 * and the amounts. Booking first makes sure that the stored bill still equals the loaded one,
 * undoes any earlier payment, and then writes the payment record, the bill and the lines before it
 * charges the member. A bill that was on account stops there; any other also releases its tables
 * and notifies its member, if it has one. Steps rely on earlier ones, so their order matters.
 */
#include "checkout/bill/checkout_commit.h"

#include "core/sms.h"
#include "tableservice/kitchen/kitchen_dues.h"

namespace mensaro {
namespace {

constexpr int kRepaymentPending = -1;  // gscc.IsGZUpload

// The steps of one commit, all inside its transaction and at one moment.
class Booking {
public:
    // The checkout and the payment are held by reference and must outlive the Booking. The time is
    // read once, so the record, the bill, new top-up lines and the rebate carry the same moment.
    Booking(Tdm& dm, const Checkout& checkout, const PendingPayment& payment)
        : dm_(dm), checkout_(checkout), payment_(payment), key_(checkout.bill.key), now_(dm.Now()) {}

    void Write() {
        // The header is taken before anything is written: WriteBill and ReleaseTables need to know
        // whether jssj was set before this commit.
        const Row header = UnchangedHeader();
        const std::optional<EarlierPayment> earlier = FindEarlierPayment(dm_, key_);
        // This comes before WriteRecord, which overwrites the same gscc row, and before
        // ChargeMember, which reads the balances afresh.
        if (earlier) UndoPayment(dm_, *earlier);
        WriteBill(header, WriteRecord(earlier));
        WriteLines();
        if (checkout_.member) ChargeMember();
        // Its tables were released when it went on account and may seat other guests by now.
        if (checkout_.SettlingCreditBill()) return;
        ReleaseTables(IsSet(header.Time("jssj")));
        if (checkout_.member) NotifyMember();
    }

private:
    Row UnchangedHeader() const {
        if (!dm_.db.Find(key_.Table(), key_.Id())) throw BillChangedMeanwhile();
        const StoredBill current = StoredBill::Load(dm_, key_);
        if (!current.SameAs(checkout_.bill)) throw BillChangedMeanwhile();
        return current.header;
    }

    int WriteRecord(const std::optional<EarlierPayment>& earlier) const {
        Row record = PaymentRecordColumns(checkout_, payment_)
                         .With({{"jzriqi", now_}, {"portName", dm_.Settings1.portName}});
        // A record that a handover has marked already comes before the next one as a repayment.
        if (checkout_.SettlingCreditBill() || (earlier && earlier->handed_over))
            record.Set("IsGZUpload", kRepaymentPending);
        return dm_.db.Save("gscc", earlier ? earlier->gscc_id : 0, record);
    }

    void WriteBill(const Row& header, int gscc_id) const {
        Row bill =
            PaidBillColumns(checkout_, payment_).With({{"gscc_id", gscc_id}, {"kdren", dm_.LoginUser.name}});
        // A bill that is paid again keeps its first closing time.
        if (!IsSet(header.Time("jssj"))) bill.Set("jssj", now_);
        if (header.Int("jsr_id") != 0) {
            const CommissionSettings& rule = dm_.Commission;
            // With 200 tendered, 20 given back and JsrTcZ at 5, the commission is 180 * 5 / 100 =
            // 9; when JsrTcFs is set it is a flat 5. The cash in the tender already holds the
            // deposit, unless the bill goes on account.
            const double taken = payment_.tender.Total() - payment_.zljine;
            bill.Set("jsr_tcfs", rule.JsrTcFs)
                .Set("jsr_tc", RoundTo(rule.JsrTcFs ? rule.JsrTcZ : taken * rule.JsrTcZ / 100));
        }
        dm_.db.Update(key_.Table(), key_.Id(), bill);
        // The xs rows of a merged bill get only the state and the record's id; the amounts stand
        // on the merged row.
        if (key_.IsMerged())
            dm_.db.ExecSql("update xs set djzt = ?, gscc_id = ? where union_id = ?",
                           {bill["djzt"], gscc_id, key_.Id()});
    }

    void WriteLines() const {
        QHash<int, CheckoutLine> stored;
        for (const CheckoutLine& line : checkout_.bill.lines) stored[line.id] = line;
        for (const CheckoutLine& line : checkout_.sheet.Lines()) {
            // take removes the line it finds, so what is left in stored after the loop is what the
            // sheet has dropped. For a new top-up line, with id 0, it returns a default line,
            // which differs, and so the top-up is saved.
            if (stored.take(line.id) == line) continue;
            const Row prices = {
                {"danjia", line.danjia},     {"ydanjia", line.ydanjia},   {"ishyMoney", line.ishyMoney},
                {"shuliang", line.shuliang}, {"spzhekou", line.spzhekou}, {"hyzhekou", line.hyzhekou},
                {"zhekou", line.zhekou},     {"jine", line.jine},         {"ticheng", line.ticheng}};
            dm_.db.Save("xsc", line.id, line.id != 0 ? prices : prices.With(TopUpColumns(line)));
        }
        for (const CheckoutLine& dropped_top_up : stored) dm_.db.Delete("xsc", dropped_top_up.id);
        // A line that another till has in hand, in a visit still open or printing, stays with it: that
        // till prints it, and a dish that has been paid for is cooked. A return slip stays owed: the kitchen
        // must still hear that the dish is not wanted.
        const QString lines = "xs_id in (select id from xs where " + key_.Members() +
                              ") and coalesce(isprint, 0) not in (?, ?)";
        const Values values = {key_.Id(), kitchen_due::kOnItsWay, kitchen_due::kPrinting};
        // The condition in lines has three placeholders, filled by values in their order. The
        // ticket kind stands before them in the statement, so it goes in front.
        dm_.db.ExecSql(
            "delete from xsc_dy where leixing < ? and xsc_id in (select id from xsc where " + lines + ")",
            Values{int(KitchenTicketKind::ReturnOwn)} + values);
        dm_.db.ExecSql("update xsc set isprint = 0 where " + lines, values);
    }

    // Only a new line needs these: a stored one already has them and is saved with its prices
    // alone.
    Row TopUpColumns(const CheckoutLine& line) const {
        return {{"xs_id", line.xs_id},
                {"union_id", key_.union_id},
                {"sp_id", line.sp_id},
                {"zy_id", line.zy_id},
                {"zy_mingcheng", line.zy_mingcheng},
                {"sp_mingcheng", line.sp_mingcheng},
                {"sp_danwei", ""},
                {"sp_dbsp", 0},
                {"sp_sfzdxf", 1},
                {"sp_jzticheng", 0},
                {"sp_tcfs", CommissionKind::None},
                {"yg_id", 0},
                {"zt", ""},
                {"bz", ""},
                {"xfriqi", now_}};
    }

    double Rebate() const { return checkout_.sheet.Rules().GivesRebate() ? RoundTo(payment_.fanquan) : 0; }

    void ChargeMember() const {
        // Another till may have spent from the card since it was read.
        const std::optional<CheckoutMember> member = ReadCheckoutMember(dm_, checkout_.member->id);
        if (!member) throw Refusal("没有查找到该客户");
        const Tender& tender = payment_.tender;
        RequireFunds(member, tender);
        // The rebate and the DianZiQuan spent are booked as one sum: 10 earned and 30 spent change
        // that balance by -20.
        BookOnMember(dm_, member->id, -tender.chuzhika, Rebate() - tender.DianZiQuan, payment_.jifen);
        if (!checkout_.sheet.Rules().GivesRebate()) return;
        dm_.db.Insert("hychongmoney", {{"hybianhao", member->id},
                                       {"hycardno", member->cardno},
                                       {"cardkindno", member->hycard_id},
                                       {"riqi", now_},
                                       {"sfmoney", checkout_.sheet.Totals().received},
                                       {"czmoney", Rebate()},
                                       {"shuoming", movement_kind::kRebate},
                                       {"bz", movement_kind::kRebate},
                                       {"fkfangshi", movement_kind::kRebate},
                                       {"portName", dm_.Settings1.portName}});
    }

    // By the bill and not by the table's id: guests who left early may have given their table to new ones.
    void ReleaseTables(bool closed_before) const {
        const Tsjsz& rule = dm_.TimeSettings;
        // Cleaning follows only the first closing; a bill closed before sends its tables straight
        // to free. With isAutoKX, qlsj lies AutoKXSJ minutes ahead, so 15 adds 900 seconds.
        const bool clean = !closed_before && rule.jzhzt != table_state::kFree;
        dm_.db.ExecSql(
            "update zy set zhuangtai = ?, qlsj = ?, kssj = ?, jssj = ?, hbzdh = 0, zdh = 0, rs = 0, tsdc = 0 "
            "where zdh in (select id from xs where " +
                key_.Members() + ")",
            {clean ? table_state::kCleaning : table_state::kFree,
             clean && rule.isAutoKX ? now_.addSecs(60 * rule.AutoKXSJ) : UnsetTime(), UnsetTime(),
             UnsetTime(), key_.Id()});
    }

    void NotifyMember() const {
        // This must run after ChargeMember: the fresh read then shows the balances left by this
        // payment, and the member is known to exist, which the dereference relies on.
        const CheckoutMember member = *ReadCheckoutMember(dm_, checkout_.member->id);
        if (member.dianhua.isEmpty()) return;
        const CheckoutTotals totals = checkout_.sheet.Totals();
        const Value all_rebates =
            dm_.db.Scalar("select sum(czmoney) from hychongmoney where hybianhao = ? and shuoming in (?, ?)",
                          {member.id, movement_kind::kRebate, movement_kind::kCouponChange});
        QueueEventSms(dm_, sms_event::kCheckout, member.dianhua,
                      {{"会员姓名", member.mingcheng},
                       {"会员卡号", member.cardno},
                       {"会员余额", member.ye},
                       {"消费金额", totals.gross},
                       {"实收金额", totals.received},
                       {"会员卡支付", payment_.tender.chuzhika},
                       {"现金支付", payment_.tender.xianjin},
                       {"卡内积分", member.jifen},
                       {"时间", now_},
                       {"台位", checkout_.bill.header["zy_mingcheng"]},
                       {"返券", Rebate()},
                       {"累计返券", RoundTo(all_rebates.Number())}});
    }

    Tdm& dm_;
    const Checkout& checkout_;
    const PendingPayment& payment_;
    const WholeBill key_;
    const QDateTime now_;
};

}  // namespace

void CommitCheckout(Tdm& dm, const Checkout& checkout, const PendingPayment& payment) {
    const CheckoutMode mode = checkout.sheet.Mode();
    if (mode == CheckoutMode::OnAccount && !dm.LoginUser.May(Right::PayOnAccount))
        throw Refusal("您没有挂账的权限");
    if (mode == CheckoutMode::Free && !dm.LoginUser.May(Right::WaiveBill)) throw Refusal("您没有免单的权限");
    // Only these three are tested here; the tender and the change are tested when a PendingPayment
    // is built. The refusals come before the transaction, so nothing has been written yet.
    if (std::min({payment.jifen, payment.fanquan, payment.fapiao}) < 0) throw Refusal("请填写正确的支付金额");

    FailingAs("操作失败", [&] {
        Transaction transaction(dm.db);
        Booking(dm, checkout, payment).Write();
        transaction.Commit();
    });
}

}  // namespace mensaro
