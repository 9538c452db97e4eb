/*
 * Collects a bill, its payment record and its member into one ReceiptSource and turns that into
 * the variables and line rows of a report. The preview fills the source from the open checkout and
 * lays the columns that paying would fill over the header, while the paid receipt and the reprint
 * load it by key. All of them go through BuildReceipt, so a variable added there reaches every
 * kind of receipt, and the callers override only what differs.
 */
#include "checkout/bill/receipt.h"

namespace mensaro {
namespace {

// A bill as it is stored, or as it would be if it were paid now.
struct ReceiptSource {
    StoredBill bill;
    Row record;  // of gscc
    std::optional<CheckoutMember> member;
    // Switched on only by PrintPaidReceipt, and only if the shop's PrintDetail is set; previews
    // and reprints list a package without its parts.
    bool package_parts = false;
};

// Any setting other than 0 and 1 gets the 58 layout.
QString TemplateName(const Txtsz1& settings) {
    return settings.ZhangDanYangShi == 0   ? "结账单A4"
           : settings.ZhangDanYangShi == 1 ? "结账打印"
                                           : "结账单58";
}

// The same dish at the same price is one row.
Rows MergedLines(const CheckoutLines& lines) {
    // The first line of a group keeps its place, remark and discount rate; later ones add only
    // their quantity and amounts. For example, 2 at 10 and 1 at 10 become 3 with jine 30, while
    // the same dish at 8 stays a row of its own.
    Rows rows;
    for (const CheckoutLine& line : lines) {
        // Returned dishes are left out here, so they are missing from the 原始总金额 that BuildReceipt
        // sums as well as from the printed rows.
        if (line.IsReturned()) continue;
        // CheckoutLineRow does not carry sp_dbsp, which ReceiptLines needs to see which rows are
        // packages.
        const Row row = CheckoutLineRow(line).With({{"sp_dbsp", line.sp_dbsp}});
        const auto same = std::ranges::find_if(rows, [&](const Row& other) {
            return other.Int("sp_id") == line.sp_id && other.Number("danjia") == line.danjia;
        });
        if (same == rows.end()) {
            rows << row;
            continue;
        }
        for (const char* sum : {"shuliang", "jine", "ysjine"})
            same->Set(sum, same->Number(sum) + row.Number(sum));
    }
    return rows;
}

// Part rows have a price but no jine or ysjine, because the package row already carries the
// amount.
Rows PartRows(Tdm& dm, const Row& package) {
    Rows parts = dm.db.OpenQuery(
        "select sp.id as sp_id, sp.zbianhao as sp_zbianhao, '--' || sp.mingcheng as sp_mingcheng, "
        "sp.danwei as sp_danwei, dbspmx.shuliang, sp.danjia, sp.danjia as ysdanjia "
        "from dbspmx join sp on sp.id = dbspmx.mxid where dbspmx.spid = ? order by dbspmx.id",
        {package["sp_id"]});
    // The stored quantity is for one package: 3 of a part in a row of 2 packages prints as 6.
    for (Row& part : parts) part.Set("shuliang", part.Number("shuliang") * package.Number("shuliang"));
    return parts;
}

Rows ReceiptLines(Tdm& dm, const ReceiptSource& source) {
    Rows rows;
    for (const Row& row : MergedLines(source.bill.lines)) {
        rows << row;
        if (source.package_parts && row.Flag("sp_dbsp")) rows << PartRows(dm, row);
    }
    // Numbered last, so that parts count too and the numbers run from 1 without gaps.
    for (int i = 0; i < rows.size(); ++i) rows[i].Set("RecId", i + 1);
    return rows;
}

QString Joined(const Rows& tables, const char* field) {
    QStringList texts = Texts(tables, field);
    // Tables without a waiter or name would otherwise leave stray commas: "A", "" and "B" give
    // "A,B".
    texts.removeAll(QString());
    return texts.join(",");
}

Row MemberVariables(const std::optional<CheckoutMember>& member) {
    if (!member) return {{"卡号", ""}, {"余额", ""}, {"可用积分", ""}, {"会员名称", ""}};
    return {{"卡号", member->cardno},
            {"余额", member->ye},
            {"可用积分", member->jifen},
            {"会员名称", member->mingcheng}};
}

Report BuildReceipt(Tdm& dm, const ReceiptSource& source) {
    const Row& header = source.bill.header;
    const Rows& tables = source.bill.tables;
    const Rows lines = ReceiptLines(dm, source);
    // Read through Optional because the preview's record has only fanquan and fapiao, and a stored
    // bill without a gscc row has an empty one.
    const auto paid = [&](const char* column) { return source.record.Optional(column).Number(); };
    const bool on_account = source.bill.State() == BillState::OnAccount;
    // On account wins over ismiandan when both hold.
    const QString kind = on_account ? "挂账单" : header.Flag("ismiandan") ? "免费结账单" : "结账单";
    const Row variables = {{"单位名称", dm.LoginUser.companyName},
                           {"联系电话", dm.LoginUser.tel},
                           {"单位地址", dm.LoginUser.addr},
                           {"介绍", dm.LoginUser.cont},
                           {"操作员", dm.LoginUser.name},
                           {"打印类型", kind},
                           {"单据类型", kind},
                           {"签字", on_account ? "挂账人签字：     审批人签字：" : ""},
                           {"单号", header.Text("zbianhao")},
                           {"台位", Joined(tables, "zbianhao")},
                           {"台位名称", Joined(tables, "mingcheng")},
                           {"负责员工", Joined(tables, "ygmc")},
                           {"人数", static_cast<int>(Sum(tables, "rs"))},
                           {"餐段", header.Text("canduan")},
                           {"备注", header.Text("bz")},
                           {"总金额", header.Number("xfjine")},
                           {"原始总金额", RoundTo(Sum(MergedLines(source.bill.lines), "ysjine"))},
                           {"优惠", header.Number("yhjine")},
                           {"应收", header.Number("ysjine")},
                           {"预订金额", header.Number("yufjine")},
                           {"实收", header.Number("zfjine")},
                           {"找零", header.Number("zljine")},
                           {"现金收款", paid("xianjin")},
                           {"电子券收款", paid("DianZiQuan")},
                           {"代金券收款", paid("daijinquan")},
                           {"储值卡收款", paid("chuzhika")},
                           {"银行卡收款", paid("yinhangka")},
                           {"找零金额", paid("zljine")},
                           {"本次积分", header.Number("jifen")},
                           {"本次返券", paid("fanquan")},
                           {"本次发票", paid("fapiao")}};
    return {
        TemplateName(dm.Settings1), variables.With(MemberVariables(source.member)), {{kMainDataset, lines}}};
}

ReceiptSource StoredSource(Tdm& dm, WholeBill key) {
    const StoredBill bill = StoredBill::Load(dm, key);
    // A bill without a payment record still prints, with an empty row in its place. The member is
    // looked up at print time, so a reprint shows the balance and points of that moment.
    return {bill, dm.db.Find("gscc", bill.header.Int("gscc_id")).value_or(Row()),
            ReadCheckoutMember(dm, bill.header.Int("hy_id"))};
}

}  // namespace

Report PrePrintReceipt(Tdm& dm, const Checkout& checkout, const PendingPayment& draft) {
    // The source holds copies, so the changes below do not reach the checkout.
    ReceiptSource source{
        checkout.bill, {{"fanquan", draft.fanquan}, {"fapiao", draft.fapiao}}, checkout.member};
    // The sheet has the lines with the discounts given in the window.
    source.bill.lines = checkout.sheet.Lines();
    source.bill.header = source.bill.header.With(PaidBillColumns(checkout, draft));
    // Set after PaidBillColumns, so the change for the typed amount is the one that stands.
    source.bill.header.Set("zljine", checkout.sheet.Change(draft.zfjine));
    // Shows the points as they would be after paying: 120 held and 30 earned print as 150.
    if (source.member) source.member->jifen = RoundTo(source.member->jifen + draft.jifen);
    Report report = BuildReceipt(dm, source);
    // 单据类型 keeps the kind that BuildReceipt chose.
    report.variables.Set("打印类型", "结账单预打印");
    return report;
}

void PrePrintBill(Tdm& dm, int xs_id) {
    const Checkout checkout = Checkout::OfTable(dm, xs_id);
    const CheckoutTotals totals = checkout.sheet.Totals();
    // Shown before printing, so a printer that fails does not keep the amount from the guest.
    dm.display.ShowAmount(totals.due);
    dm.Print(PrePrintReceipt(dm, checkout, {.jifen = totals.points, .fanquan = totals.rebate}),
             dm.Settings1.qiantaiPrint, 1);
}

void PrintPaidReceipt(Tdm& dm, WholeBill bill) {
    if (!dm.Settings1.isqiantai) return;
    ReceiptSource source = StoredSource(dm, bill);
    source.package_parts = dm.Settings1.PrintDetail;
    dm.Print(BuildReceipt(dm, source), dm.Settings1.qiantaiPrint, dm.Settings1.qiantaifs);
}

Report ReprintReceipt(Tdm& dm, WholeBill bill) {
    const ReceiptSource source = StoredSource(dm, bill);
    Report report = BuildReceipt(dm, source);
    // A reprint takes 实收 from ssjine, where the other receipts show zfjine.
    report.variables.Set("打印类型", "结账单").Set("实收", source.bill.header.Number("ssjine"));
    return report;
}

}  // namespace mensaro
