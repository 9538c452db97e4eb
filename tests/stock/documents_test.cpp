/*
 * Books stock documents and supplier payments through the rule functions and checks what they do
 * to stock, partner balances and the documents themselves. Most tests run one body over several
 * kinds of document, taking tables, number prefixes and direction from the DocumentKind. Many take
 * a snapshot of the tables first and compare it after a refusal or a deletion, so anything left
 * behind shows up. Unless told otherwise, a booking is 4 units at 25, thus 100 owed.
 */
#include "stock/documents/document_queries.h"
#include "stock/documents/payments.h"
#include "stock/documents/periods.h"
#include "storeroom.h"

namespace mensaro::storeroom {
namespace {

class StockDocuments : public Rules {
protected:
    // The stock and balance tables a document may touch. Documents and their lines are not among
    // them and are counted separately.
    Rows Books() { return All("kc") + All("kclist") + All("yclkc") + All("ghs") + All("kh"); }
    // Goods are summed over their lots at the bar, raw materials have a single quantity; both
    // start at 8, which lets the cases share their figures.
    double OnHand(const DocumentKind& kind) {
        return kind.ware.in_lots ? StockOnHand(dm, kBeer, kBar) : Last("yclkc").Number("shuliang");
    }
    // Proposes the number just before saving, from the payment table and prefix of the kind, so
    // successive payments do not collide.
    int Pay(const DocumentKind& kind, const QList<PaymentShare>& shares) {
        return SaveSupplierPayment(dm, kind,
                                   {DocumentNumber::Propose(dm, kind.payments.table, kind.payments.prefix),
                                    kPartner, kBuyer, "", shares});
    }

    const DocumentKind& purchase = GoodsPurchases().forth;
};
ON_BOTH_ENGINES(StockDocuments);

TEST_P(StockDocuments, EveryKindMovesStockAndBalancesAndDeletingTakesAllBack) {
    const struct {
        const DocumentKind& kind;
        const char* number;
        // Expected after two bookings of 2.35 each: 8 + 4.7 = 12.7 for what comes in, 8 - 4.7 =
        // 3.3 for what goes out.
        double stock;
        // The two balances swap roles with the direction: what is underpaid goes to debt, what is
        // overpaid to the opposite one.
        const char* debt;
        const char* overpayment;
    } cases[] = {{purchase, "JH2603180001", 12.7, "yfjine", "ysjine"},
                 {GoodsPurchases().back, "GSTH2603180001", 3.3, "ysjine", "yfjine"},
                 {CustomerSales().forth, "XS2603180001", 3.3, "ysjine", "yfjine"},
                 {CustomerSales().back, "KHTH2603180001", 12.7, "yfjine", "ysjine"},
                 {MaterialPurchases().forth, "YCLJH2603180001", 12.7, "yfjine", "ysjine"},
                 {MaterialPurchases().back, "YCLTH2603180001", 3.3, "ysjine", "yfjine"}};
    const Rows before = Books();
    for (const auto& [kind, number, stock, debt, overpayment] : cases) {
        SCOPED_TRACE(number);
        // The line takes 2.35, and so does its amount: 25 × 2.35 = 58.75, of which 58 is due.
        const int owing = Book(dm, kind, 2.3456, 58, 49.9);
        // The discount is 58.75 - 58 = 0.75, and 58 - 49.9 = 8.1 stays owing.
        EXPECT_THAT(Last(kind.table),
                    HasFields(Row{
                        {"zbianhao", number}, {kind.ware.total, 58.75}, {"yhjine", 0.75}, {"qkjine", 8.1}}));
        const int overpaid = Book(dm, kind, 2.3456, 58, 63.2);
        EXPECT_EQ(OnHand(kind), stock);
        // The second document is overpaid by 63.2 - 58 = 5.2. This is booked on the other balance
        // and not set off against the 8.1.
        EXPECT_THAT(Last(PartnerTable(kind.partner)), HasFields(Row{{debt, 8.1}, {overpayment, 5.2}}));

        // The first id comes twice: deleting a document that is already gone must change nothing.
        for (const int id : {owing, overpaid, owing}) DeleteStockDocument(dm, kind, id);
        // This also gives the next kind the same starting point, on which its expected stock
        // depends.
        EXPECT_EQ(Books(), before);
        EXPECT_EQ(Count(kind.table) + Count(kind.lines), 0);
    }
}

TEST_P(StockDocuments, AnIssueCostsWhatItsLotsCostAndARefusedOneLeavesNothing) {
    const DocumentKind& giving_back = GoodsPurchases().back;
    Book(dm, giving_back);
    // The 4 bottles leave oldest first, 3 at 2 and 1 at 2.5, so they cost 8.5 whatever price the
    // supplier credits.
    EXPECT_EQ(Last("jhthc").Number("chengben"), 8.5);
    const Rows before = Books();
    // Only 4 of the 8 bottles are left, so 5 are too many.
    EXPECT_REFUSED(Book(dm, giving_back, 5), "库存中没有那么多商品");
    EXPECT_REFUSED(Book(dm, giving_back, -1), "请填写正确的数量");
    EXPECT_EQ(Books(), before);
    EXPECT_EQ(Count("jhth"), 1);
}

TEST_P(StockDocuments, RefuseALineOrADocumentOfMoreMoneyThanFits) {
    const Rows before = Books();
    // At 25 a bottle: 4,000,000 come to 100,000,000, a cent above the most an amount may be.
    EXPECT_REFUSED(Book(dm, purchase, 4'000'000, 0), "商品金额太大");
    StockDocument two_lines = Document(dm, purchase, 3'000'000, 0, 0);
    // Each line is within the limit for itself, so only the check of the document's total can
    // refuse this.
    two_lines.lines << two_lines.lines.first();  // 75,000,000 each
    EXPECT_REFUSED(SaveStockDocument(dm, purchase, two_lines), "单据金额太大");
    EXPECT_EQ(Books(), before);
    EXPECT_EQ(Count("jh") + Count("jhc"), 0);
    Book(dm, purchase, 3'999'999.99, 0);  // 99,999,999.75
    EXPECT_EQ(Last("jh").Number("zjine"), 99'999'999.75);
}

TEST_P(StockDocuments, StayOnceSoldFromHandedOverOrPaidAsRawMaterials) {
    const int bought = Book(dm, purchase);
    // The sale uses up the 8 older bottles and one of the 4 just bought, which ties the purchase
    // down.
    Book(dm, CustomerSales().forth, 9);
    EXPECT_REFUSED(DeleteStockDocument(dm, purchase, bought), "商品已经根据先进先出销售出去");
    db.Update("jh", bought, {{"isUpload", 1}});
    // The bottle is still sold, yet the message changes: the handover is checked before the stock.
    EXPECT_REFUSED(DeleteStockDocument(dm, purchase, bought), "该单据已经交过班");

    const DocumentKind& materials = MaterialPurchases().forth;
    const int id = Book(dm, materials);
    // A share of 1 out of 100 is enough to keep the document from being deleted.
    const int payment = Pay(materials, {{id, 1, 0}});
    EXPECT_REFUSED(DeleteStockDocument(dm, materials, id), "该单据有还款记录");
    db.Update("ycljhhkz", payment, {{"isUpload", 1}});
    EXPECT_REFUSED(DeleteSupplierPayment(dm, materials, payment), "该单子已经进行过交办");
}

TEST_P(StockDocuments, AProposedNumberGivesWayAndATypedOneDoesNot) {
    StockDocument document = Document(dm, purchase, 1, 25, 25);
    // The other till books after this document was given its proposed number, and so takes
    // JH2603180001 first.
    Book(AddTill().dm, purchase);
    SaveStockDocument(dm, purchase, document);
    // Edited marks the number as typed by the user, so it is kept even though the document just
    // saved already has it.
    document.number = document.number.Edited("JH2603180002");
    SaveStockDocument(dm, purchase, document);
    EXPECT_EQ(Texts(All("jh"), "zbianhao"), QStringList({"JH2603180001", "JH2603180002", "JH2603180002"}));
}

TEST_P(StockDocuments, AreListedWithReturnsNegativeAndUntilMidnight) {
    for (const Trade* trade : {&GoodsPurchases(), &CustomerSales(), &MaterialPurchases()}) {
        SetNow("2026-03-18 23:59:00");
        Book(dm, trade->forth, 2);
        SetNow("2026-03-18 23:59:59");
        Book(dm, trade->back, 1);
        // One second after the return, but on the next day: this booking must appear in none of
        // the lists below.
        SetNow("2026-03-19 00:00:00");
        Book(dm, trade->forth, 1);
        DocumentFilter filter{DayRange::Day({2026, 3, 18}), kPartner, kBuyer};
        EXPECT_EQ(Texts(ListStockDocuments(dm, *trade, filter), trade->forth.ware.total),
                  QStringList({"50", "-25"}));
        // 2 bought less 1 returned.
        EXPECT_EQ(Sum(SummariseStockDocuments(dm, *trade, filter), "shuliang"), 1);
        filter.leixing = trade->back.label;
        EXPECT_EQ(Texts(ListStockDocumentLines(dm, *trade, filter), "jine"), QStringList{"-25"});
        filter.search = "可乐";
        EXPECT_TRUE(ListStockDocumentLines(dm, *trade, filter).isEmpty());
        // Each kind has a table of its own, so id 1 is the first return of this trade.
        EXPECT_EQ(StockDocumentReport(dm, trade->back, 1).datasets["frxDBDataset2"].size(), 1);
    }
}

TEST_P(StockDocuments, EveryKindOfPaymentSettlesOnceAndCanBeTakenBack) {
    for (const DocumentKind* kind :
         {&purchase, &GoodsPurchases().back, &MaterialPurchases().forth, &MaterialPurchases().back}) {
        const int first = Book(dm, *kind);
        const int second = Book(dm, *kind, 2, 50);
        const Rows before = All(kind->table) + All("ghs");
        const QString balance = kind->inbound ? "yfjine" : "ysjine";
        // Read and not fixed, because the documents of earlier kinds stay booked, and goods and
        // raw materials share the supplier's balances.
        const double owed = Last("ghs").Number(balance);

        EXPECT_REFUSED(Pay(*kind, {{first, 0, 0}}), kind->inbound ? "请填写还款金额" : "请填写收款金额");
        // 89.6 paid and 10.4 forgiven settle the first document's 100. The share of nothing for
        // the second is dropped: it stays unsettled and is not listed with the payment.
        const int payment = Pay(*kind, {{first, 89.6, 10.4}, {second, 0, 0}});
        // Nothing is owed on the first document any more, so even 0.4 is too much.
        EXPECT_REFUSED(Pay(*kind, {{first, 0.4, 0}}), "金额不能大于");
        EXPECT_EQ(Last("ghs").Number(balance), owed - 100);
        EXPECT_EQ(Ints(ListUnsettledDocuments(dm, *kind, kPartner), "id"), QList<int>{second});
        EXPECT_THAT(
            ListPaymentShares(dm, *kind, payment),
            testing::ElementsAre(HasFields(Row{{"jine", 89.6}, {"curyhjine", 10.4}, {"jhzje", 100}})));
        // Asks for the day stored with the payment, not for the day of the test clock.
        EXPECT_EQ(ListSupplierPayments(
                      dm, *kind, DayRange::Day(Last(kind->payments.table).Time("riqi").date()), kPartner)
                      .size(),
                  1);

        // The second deletion finds no payment and must not add the amounts to the balance again.
        for (int twice = 0; twice < 2; ++twice) DeleteSupplierPayment(dm, *kind, payment);
        EXPECT_EQ(All(kind->table) + All("ghs"), before);
        EXPECT_EQ(Count(kind->payments.shares), 0);
    }
}

TEST_P(StockDocuments, ChangingAPartnerKeepsTheBalanceBookedMeanwhile) {
    for (const DocumentKind* kind : {&purchase, &CustomerSales().back}) {
        // Loaded before the booking, so this row still has the old balance when the partner is
        // saved.
        const Row loaded = ListPartners(dm, kind->partner).first();
        Book(dm, *kind);
        // Only a balance that differs from the loaded row is written: ysjine becomes 7, while the
        // 0 for yfjine is no change and leaves the 100 booked meanwhile.
        SavePartner(dm, kind->partner, loaded, {{"mingcheng", "新名"}, {"ysjine", 7}, {"yfjine", 0}});
        EXPECT_THAT(Last(PartnerTable(kind->partner)),
                    HasFields(Row{{"pinyin", "xm"}, {"ysjine", 7}, {"yfjine", 100}}));
    }
    // Both partners were renamed, but only the supplier's change is logged.
    EXPECT_EQ(Texts(All("record"), "content"), QStringList{"修改供货商 新名"});
}

// The 18th is a Wednesday, so last week runs from Monday the 9th to Sunday the 15th. No period may
// reach into the current one.
TEST(ListPeriods, PastOnesEndBeforeThePresentOneBegins) {
    QHash<QString, DayRange> days;
    for (const ListPeriod& period : ListPeriods({2026, 3, 18})) days[period.name] = period.days;
    EXPECT_EQ(days["显示上周"], (DayRange{{2026, 3, 9}, {2026, 3, 15}}));
    EXPECT_EQ(days["显示上月"], (DayRange{{2026, 2, 1}, {2026, 2, 28}}));
    EXPECT_EQ(days["显示上年"], (DayRange{{2025, 1, 1}, {2025, 12, 31}}));
}

}  // namespace
}  // namespace mensaro::storeroom
