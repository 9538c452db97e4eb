/*
 * Opens a bill for payment: it loads the stored bill, gathers the shop's settings, builds the
 * sheet that does the arithmetic and prices it for the bill's member. OfTable and OfCreditBill
 * each check the state of the bill and then share CheckoutOf. LoadMember and ClearMember set the
 * member, the guest name and the sheet's prices together. The remaining functions look up members
 * and vouchers and decide whether a discount needs the password.
 */
#include "checkout/bill/checkout.h"

#include "core/card_kind_upgrade.h"
#include "core/numbering.h"
#include "core/setting_rows.h"
#include "platform/text/strings.h"

namespace mensaro {
namespace {

constexpr int kCardSuspended = 2;  // hy.sfyinchang

CheckoutRules LoadRules(Tdm& dm) {
    const Txtsz1& settings = dm.Settings1;
    // With cutting off, 187.5 becomes 100 at -2, 180 at -1 and 187 at 0.
    CheckoutRules rules{.rounding = static_cast<BillRounding>(settings.JieZhangYouHuiFangShi),
                        .rounding_decimals = settings.JieZhangMoLingDao == "百"   ? -2
                                             : settings.JieZhangMoLingDao == "十" ? -1
                                                                                  : 0,
                        .member_rate_on_table_fee = settings.FangJianZheKouLeiXing == 0,
                        .JiFenFangShi = static_cast<PointsBasis>(dm.ini.ReadInt("sjsz", "JiFenFangShi")),
                        .YouHuiJiFen = dm.ini.ReadBool("sjsz", "YouHuiJiFen")};
    // While the switch is off both amounts stay 0, so GivesRebate is false and the sheet does not
    // divide by duoshaoyuan.
    if (dm.ini.ReadBool("sjsz", "hyfankuan")) {
        rules.duoshaoyuan = dm.ini.ReadInt("sjsz", "duoshaoyuan");
        rules.fanduoshao = dm.ini.ReadInt("sjsz", "fanduoshao");
    }
    if (rules.JiFenFangShi == PointsBasis::Category) {
        for (const Row& category : dm.db.OpenQuery("select id, JiFenBiaoZhun, JiFenGuiZe from spfl")) {
            rules.category_points[category.Id()] = {category.Number("JiFenBiaoZhun"),
                                                    static_cast<PointsRemainder>(category.Int("JiFenGuiZe"))};
        }
    }
    return rules;
}

Checkout CheckoutOf(Tdm& dm, const StoredBill& bill) {
    UpgradeMemberCardKinds(dm);
    QList<TZDXF> minimum_charges;
    for (const Row& table : bill.tables) {
        minimum_charges << TZDXF{table.Id(), table.Int("zy_id"), table.Text("zbianhao"),
                                 table.Number("zdxf")};
    }
    // The bill must be in place before LoadMember runs, because that looks up the earlier payment
    // by bill.key. The remark comes from the last table's row.
    Checkout checkout{.bill = bill,
                      .sheet = {bill.lines, minimum_charges, Sum(bill.tables, "yufjine"), LoadRules(dm)},
                      .remark = bill.tables.isEmpty() ? QString() : bill.tables.last().Text("bz")};
    if (const int hy_id = bill.header.Int("hy_id")) checkout.LoadMember(dm, hy_id);
    return checkout;
}

Rows MembersInUse(Tdm& dm, Where where) {
    where.Add("coalesce(sfyinchang, 0) = 0");
    return dm.db.OpenQuery("select id, cardno, mingcheng, pinyin from hy" + where.Sql() + " order by id",
                           where.Parameters());
}

}  // namespace

Checkout Checkout::OfTable(Tdm& dm, int xs_id) {
    Transaction transaction(dm.db);
    if (!dm.db.Exists("select 1 from xs where id = ? and djzt = ?", {xs_id, BillState::Open}))
        throw Refusal("请选择开单的台位");
    StoredBill bill = StoredBill::Load(dm, WholeBill::Containing(dm, xs_id));
    if (bill.header.Text("zbianhao").isEmpty()) {
        // The number goes into the loaded header as well as the database, so BillNo gives it
        // without a second load. A bill that already has a number keeps it.
        bill.header.Set("zbianhao", NextBillNo(dm));
        dm.db.Update(bill.key.Table(), bill.key.Id(), bill.header.Only({"zbianhao"}));
    }
    transaction.Commit();
    return CheckoutOf(dm, bill);
}

Checkout Checkout::OfCreditBill(Tdm& dm, WholeBill key) {
    const StoredBill bill = StoredBill::Load(dm, key);
    if (bill.State() != BillState::OnAccount) throw Refusal("该账单已经不是挂账单\n操作失败");
    return CheckoutOf(dm, bill);
}

void Checkout::LoadMember(Tdm& dm, int hy_id) {
    const std::optional<CheckoutMember> found =
        ReadCheckoutMember(dm, hy_id, FindEarlierPayment(dm, bill.key));
    // An unknown member leaves the checkout as it was, with any member and prices set before.
    if (!found) return;
    member = found;
    guest_name = member->mingcheng;
    sheet.ApplyMemberPrices(member->card);
}

void Checkout::ClearMember() {
    member.reset();
    guest_name.clear();
    sheet.ClearMemberPrices();
}

std::optional<CheckoutMember> ReadCheckoutMember(Tdm& dm, int hy_id,
                                                 const std::optional<EarlierPayment>& undone) {
    const std::optional<Row> row = dm.db.First(
        "select hy.*, hycard.id as hycard_id, hycard.kaleixing, hycard.jifen as hycard_jifen, "
        "hycard.jifencz, "
        "coalesce(hycard.spdz, 1) as spdz, hycard.sfhymoney "
        "from hy left join hycard on hycard.id = hy.cardkindno where hy.id = ?",
        {hy_id});
    if (!row) return {};
    // Only a payment by this same member is counted back. If ye is 20 and that payment took 80
    // from the card, the balance becomes 100; a DianZiQuan of 30 with 10 spent and 5 granted as
    // fanquan becomes 35.
    const EarlierPayment refund = undone && undone->hy_id == hy_id ? *undone : EarlierPayment();
    return CheckoutMember{
        .id = hy_id,
        .mingcheng = row->Text("mingcheng"),
        .cardno = row->Text("cardno"),
        .dianhua = row->Text("dianhua"),
        .mm = row->Text("mm"),
        .cardkind = row->Text("kaleixing"),
        .hycard_id = row->Int("hycard_id"),
        .ye = RoundTo(row->Number("ye") + refund.chuzhika),
        .DianZiQuan = RoundTo(row->Number("DianZiQuan") + refund.DianZiQuan - refund.fanquan),
        .overdraft = row->Number("overdraft"),
        .jifen = RoundTo(row->Number("jifen") - refund.jifen),
        .card = {.Usable = row->Int("sfyinchang") != kCardSuspended,
                 .MemberPrices = row->Flag("sfhymoney"),
                 .MemberRate = row->Number("spdz"),
                 .points = {row->Number("hycard_jifen"), static_cast<PointsRemainder>(row->Int("jifencz"))}}};
}

Rows SearchCheckoutMembers(Tdm& dm, const QString& text) {
    return MembersInUse(dm, Where().Contains({"mingcheng", "cardno", "pinyin", "dianhua"}, text));
}

Rows CheckoutMembersOfCard(Tdm& dm, const QString& number, int width) {
    // The shorter spellings are tried too: 42 at width 5 gives 00042, 0042, 042 and 42. The last
    // character is never removed, so a number made of zeros ends at 0.
    QString spelling = PadLeft(number, width);
    Values spellings = {spelling};
    while (spelling.size() > 1 && spelling.startsWith('0')) spellings << spelling.remove(0, 1);
    return MembersInUse(dm, Where().Add("cardno in (" + Placeholders(spellings.size()) + ")", spellings));
}

QStringList AcceptedVoucherKinds(Tdm& dm) {
    return Texts(dm.db.OpenQuery("select mingcheng from daijinquanleixing order by id"), "mingcheng");
}

bool DiscountNeedsPassword(Tdm& dm, double amount) {
    using namespace protection;
    // Any one of the four settings counts as a decision, even when it is not the password for bill
    // discounts.
    if (!dm.db.Exists("select 1 from xtsz1 where szname in (?, ?, ?, ?)",
                      {kPassword, kReverseCheckout, kBillDiscount, kFreeAmount})) {
        throw Refusal("请先设置结账优惠密码。");
    }
    // The limit itself is still free: at 50, a discount of 50 passes and 50.01 needs the password,
    // provided one is set. A missing limit counts as 0, so any positive amount then needs it.
    return OperationPassword(dm.db, kBillDiscount) &&
           amount > ToNumber(ReadSetting(dm.db, kFreeAmount).value_or("0"));
}

}  // namespace mensaro
