/*
 * Builds the demo data by calling the same save, order and checkout functions the program offers,
 * inside one transaction and under a substitute clock that reads now_. Fill runs the steps in a
 * fixed order, because each leaves ids in member lists that the next ones use: staff before
 * tables, dishes before stock and recipes, members before trade. Past days then get bills that are
 * opened and paid, and the last step leaves some bills open for the present moment. Moving now_
 * before a call is how a record gets its time.
 */
#include "demo_shop.h"

#include <QRandomGenerator>
#include <QScopedValueRollback>

#include "checkout/bill/checkout_commit.h"
#include "checkout/cash/cash_entries.h"
#include "checkout/cash/handover.h"
#include "core/shop_identity.h"
#include "members/accounts/card_kinds.h"
#include "members/accounts/new_members.h"
#include "members/money/stored_value.h"
#include "members/money/top_up_rules.h"
#include "platform/text/strings.h"
#include "reports/staff/employees.h"
#include "settings/dictionaries/dictionaries.h"
#include "stock/documents/documents.h"
#include "stock/goods/warehouses.h"
#include "stock/materials/materials.h"
#include "stock/materials/recipes.h"
#include "stock/menu/day_limits.h"
#include "stock/menu/dishes.h"
#include "tableservice/bills/open_bill.h"
#include "tableservice/ordering/order_line.h"
#include "tableservice/reservations/reservation.h"
#include "tableservice/tables/dining_tables.h"
#include "tableservice/takeaway/takeaway_order.h"

namespace mensaro {
namespace {

// The clock starts seven days back, while the trading loop runs from -6 to -1, so six past days
// get trade and today is left to SeatGuests.
constexpr int kDaysOfTrade = 7;
// In seconds, the unit of QDateTime::addSecs.
constexpr int kMinute = 60;

struct Item {
    const char* name;
    double price;
    const char* unit = "份";
};

struct MenuCategory {
    const char* name;
    QList<Item> dishes;
    // True makes SetUpMenu set sfjkc, clear sfdz and file the dishes under drinks_, which BuyStock
    // then purchases.
    bool in_stock = false;
};

// The dish names are also lookup keys: the package, the recipes, the takeaway order and the day
// limit find their dishes by these exact texts. Rename one here and it must be renamed there too.
const QList<MenuCategory> kMenu = {
    {"凉菜", {{"拍黄瓜", 12}, {"口水鸡", 32}, {"夫妻肺片", 42}, {"老醋花生", 14}, {"凉拌木耳", 16}}},
    {"热菜",
     {{"宫保鸡丁", 38},
      {"鱼香肉丝", 32},
      {"麻婆豆腐", 22},
      {"回锅肉", 42},
      {"水煮牛肉", 68},
      {"红烧肉", 58},
      {"糖醋里脊", 45},
      {"干煸四季豆", 26},
      {"清炒时蔬", 20}}},
    {"海鲜", {{"清蒸鲈鱼", 88, "条"}, {"白灼虾", 78}, {"蒜蓉粉丝扇贝", 10, "只"}}},
    {"汤类", {{"西红柿蛋汤", 18}, {"酸辣汤", 22}, {"老鸭汤", 68}}},
    {"主食", {{"米饭", 2, "碗"}, {"扬州炒饭", 22}, {"担担面", 14, "碗"}, {"猪肉白菜水饺", 26}}},
    {"酒水", {{"啤酒", 10, "瓶"}, {"黄酒", 38, "瓶"}, {"酸梅汤", 15, "瓶"}, {"矿泉水", 3, "瓶"}}, true},
};

class DemoShop {
public:
    // now_ is computed from today_, which works because today_ is declared before it. The present
    // is read once, before Fill replaces the clock.
    explicit DemoShop(Tdm& dm) : dm_(dm), today_(dm.Now()), now_(today_.addDays(-kDaysOfTrade)) {}

    void Fill() {
        // The old clock comes back when Fill is left, also by an exception. The lambda reads now_
        // afresh at each call and holds this, so it must not outlive the object.
        const QScopedValueRollback<std::function<QDateTime()>> clock(dm_.devices.clock,
                                                                     [this] { return now_; });
        // Declared after the clock, so it is destroyed while the substitute clock is still in
        // place. An exception in a later step skips Commit.
        Transaction transaction(dm_.db);
        SetUpShop();
        SetUpTables();
        SetUpMenu();
        BuyStock();
        EnrolMembers();
        for (int day = -kDaysOfTrade + 1; day < 0; ++day) TradeOn(today_.date().addDays(day));
        SeatGuests();
        transaction.Commit();
    }

private:
    // The list must not be empty; bounded(n) yields 0 to n - 1.
    int Pick(const QList<int>& ids) { return ids[random_.bounded(int(ids.size()))]; }
    // Gives 0 for a name that SetUpMenu has not stored, since QHash::value returns a default
    // instead of failing.
    int Dish(const QString& name) const { return dishes_.value(name); }

    void SetUpShop() {
        SaveShopIdentity(dm_, {{"companyName", "好味居"},
                               {"dcbName", "好味居"},
                               {"addr", "东风路 18 号"},
                               {"tel", "010-66668888"},
                               {"cont", "家常川菜，可预订包间"}});
        // The order fixes the positions used later: staff_[0] and staff_[1] wait at tables,
        // staff_[2] is the cashier who buys, tops up and hands over.
        for (const auto& [name, job] :
             {std::pair{"李娜", "服务员"}, {"王芳", "服务员"}, {"张敏", "收银员"}, {"刘师傅", "厨师"}}) {
            // The code comes from the size before the append, so the four get 001 to 004.
            staff_ << SaveEmployee(dm_, 0,
                                   {{"zbianhao", ZeroPad(staff_.size() + 1, 3)},
                                    {"mingcheng", name},
                                    {"pinyin", ToPinyinInitials(name)},
                                    {"leixing", job},
                                    {"ticheng", 2},
                                    {"jdrq", now_.date()}});
        }
        const auto list = [this](const Dictionary& table, const QStringList& texts) {
            for (int i = 0; i < texts.size(); ++i) {
                SaveDictionaryEntry(dm_, table,
                                    {0, QString::number(i + 1), texts[i], ToPinyinInitials(texts[i])});
            }
        };
        list(dictionary::kRemarks, {"不要辣", "微辣", "少盐", "不要香菜", "打包"});
        list(dictionary::kReturnReasons, {"上菜太慢", "点错了", "口味不合"});
        list(dictionary::kGiftReasons, {"老顾客", "生日"});
        list(dictionary::kVoucherKinds, {"团购券"});

        // A copy, not a reference: settings below changes dm_.Settings1 itself, and SaveChanges
        // needs the state from before the edits as well.
        const Txtsz1 before = dm_.Settings1;
        Txtsz1& settings = dm_.Settings1;
        settings.isqiantai = settings.FenChuDaYin = settings.DaYinCuiCai = true;
        settings.qiantaiPrint = settings.QuanBuDaYinJi = settings.CuiCaiDaYinJi = settings.ChuanCaiDaYinJi =
            settings.TuiCaiDaYinJi = kPdfPrinter;
        settings.FenChuDaYinFangShi = 1;
        settings.TuiCaiDaYinLeiXing = "1000";
        settings.SaveChanges(before, dm_.db, dm_.ini);
    }

    // Fills tables_ with the sixteen hall tables at positions 0 to 15 and the four rooms at 16 to
    // 19. SeatGuests relies on these positions.
    void SetUpTables() {
        const int hall = dm_.db.Insert("zyfl", {{"mingcheng", "大厅"}});
        const int rooms = dm_.db.Insert("zyfl", {{"mingcheng", "包间"}});
        for (int number = 1; number <= 16; ++number) {
            // Odd table numbers go to staff_[1], even ones to staff_[0].
            const TableSetup table = {
                .mingcheng = QString("%1号桌").arg(number), .zyfl_id = hall, .yg_id = staff_[number % 2]};
            tables_ << SaveDiningTable(dm_, 0, ZeroPad(number, 3), table);
        }
        int code = 201;
        for (const char* name : {"牡丹厅", "梅花厅", "翠竹厅", "秋菊厅"}) {
            tables_ << SaveDiningTable(
                dm_, 0, QString::number(code++),
                {.mingcheng = name, .zyfl_id = rooms, .yg_id = staff_[0], .danjia = 20, .zdxf = 200});
        }
    }

    int AddMenuCategory(const QString& name) {
        const int id = AddCategory(dm_, DishListCategories(), 0,
                                   {{"mingcheng", name},
                                    {"zk", 1},
                                    {"JiFenBiaoZhun", 10},
                                    {"JiFenGuiZe", CategoryPointsRule::Drop}});
        // Needs the id that AddCategory returned, so the printer is written in a second step.
        dm_.db.Update("spfl", id, {{"dyj", kPdfPrinter}});
        return id;
    }

    // Derives the other prices from the menu price: 38 gives a hyjia of 34 (34.2 to whole units)
    // and an avgprice of 15.2. Commission starts above 60, so a dish at 68 has it and one at 58
    // has none. A code is proposed on each call, and the callers save the dish before asking for
    // another.
    Row DishFields(const Item& item, int category, const QString& category_name) {
        return {{"zbianhao", ProposedDishCode(dm_)},
                {"mingcheng", item.name},
                {"pinyin", ToPinyinInitials(item.name)},
                {"danwei", item.unit},
                {"spfl_id", category},
                {"spfl_mingcheng", ZeroPad(category, 2) + "-" + category_name},
                {"danjia", item.price},
                {"hyjia", RoundTo(item.price * 0.9, 0)},
                {"avgprice", RoundTo(item.price * 0.4)},
                {"sfjkc", 0},
                {"sfzdxf", 0},
                {"sfdz", 1},
                {"sftc", item.price > 60 ? CommissionKind::RateOfPrice : CommissionKind::None},
                {"IsJiFen", 1},
                {"IsFanQuan", 1}};
    }

    void SetUpMenu() {
        for (const MenuCategory& category : kMenu) {
            const int id = AddMenuCategory(category.name);
            for (const Item& item : category.dishes) {
                // Replaces two defaults of DishFields, so that stocked and freshly made dishes get
                // opposite values for both flags.
                const Row fields = DishFields(item, id, category.name)
                                       .With({{"sfjkc", category.in_stock}, {"sfdz", !category.in_stock}});
                // Must come before the next line, which reads the id back through Dish.
                dishes_[item.name] = SaveDish(dm_, 0, fields);
                (category.in_stock ? drinks_ : food_) << Dish(item.name);
            }
        }
        // The parts are loaded from saved dishes, so this has to follow the loop. Bought singly
        // they cost 38 + 20 + 2 x 2 + 15 = 77, against 68 for the package.
        Rows parts;
        for (const auto& [name, portions] :
             {std::pair{"宫保鸡丁", 1}, {"清炒时蔬", 1}, {"米饭", 2}, {"酸梅汤", 1}}) {
            parts << LoadDish(dm_, Dish(name)).With({{"shuliang", portions}});
        }
        // The package joins food_, so random orders can include it, but not dishes_, so Dish
        // cannot find it by name.
        food_ << SavePackage(dm_, 0, DishFields({"双人套餐", 68, "套"}, AddMenuCategory("套餐"), "套餐"),
                             parts);
    }

    // Saves the supplier and one document dated now_. share_paid is the part settled at once, in
    // whole units: a total of 3168 with a share of 0.5 is paid with 1584.
    void Buy(const DocumentKind& kind, const QString& supplier, const QList<DocumentLine>& lines,
             double share_paid) {
        StockDocument document = {
            .number = DocumentNumber::Propose(dm_, kind.table, kind.prefix),
            .partner_id = SavePartner(dm_, PartnerKind::Supplier, {},
                                      {{"mingcheng", supplier}, {"ysjine", 0}, {"yfjine", 0}}),
            .yg_id = staff_[2],
            .riqi = now_,
            .lines = lines};
        // The total comes from the lines, so it can be taken only once the document holds them.
        document.due = document.Total();
        document.paid = RoundTo(document.due * share_paid, 0);
        SaveStockDocument(dm_, kind, document);
    }

    void BuyStock() {
        // Comes first because the purchase lines below and all later order lines refer to
        // warehouse_.
        warehouse_ = SaveWarehouse(dm_, 0, {{"mingcheng", "吧台"}, {"lianxiren", "张敏"}});
        QList<DocumentLine> drinks;
        // The purchase price is the avgprice saved with the dish, 40 percent of its menu price.
        for (const int drink : drinks_)
            drinks << DocumentLine{drink, warehouse_, LoadDish(dm_, drink).Number("avgprice"), 120};
        Buy(GoodsPurchases().forth, "城东酒水批发", drinks, 0.5);

        const int category = AddCategory(dm_, MaterialCategories(), 0, {{"mingcheng", "肉禽蔬菜"}});
        QList<DocumentLine> materials;
        // Item serves only for name and price here; its default unit does not apply, as materials
        // are saved in 千克.
        for (const auto& [item, dish] : {std::pair<Item, const char*>{{"鸡胸肉", 18}, "宫保鸡丁"},
                                         {{"五花肉", 32}, "红烧肉"},
                                         {{"黄瓜", 5}, "拍黄瓜"}}) {
            const int id = SaveMaterial(dm_, 0,
                                        {{"zbianhao", ZeroPad(materials.size() + 1, 3)},
                                         {"mingcheng", item.name},
                                         {"pinyin", ToPinyinInitials(item.name)},
                                         {"danwei", "千克"},
                                         {"jinjia", item.price},
                                         {"yclfl_id", category},
                                         {"yclfl_mingcheng", "肉禽蔬菜"}});
            AddRecipeLine(dm_, Dish(dish), id, 0.3);
            materials << DocumentLine{id, 0, item.price, 10};
        }
        Buy(MaterialPurchases().forth, "绿源农贸", materials, 1);
    }

    void EnrolMembers() {
        // Only this id is kept, as all five members get the silver card; the gold kind is just
        // there to be seen.
        const int silver = SaveCardKind(dm_, 0, {.kaleixing = "银卡", .jifen = "10"});
        SaveCardKind(dm_, 0, {.kaleixing = "金卡", .jifen = "5", .spdz = 0.95, .xiaxian = 1000});
        // The two bands meet without overlap, and the top-up of 1000 below lies at the lower edge
        // of the second.
        SaveBonusBand(dm_, 0, {"01", 500, 999, 50});
        SaveBonusBand(dm_, 0, {"02", 1000, 9999, 120});
        for (const char* name : {"赵建国", "钱小雨", "孙丽", "周明", "吴晓燕"}) {
            // Counts the members added so far, which keeps card and phone numbers distinct: the
            // first card is 888001.
            const QString serial = ZeroPad(members_.size() + 1, 3);
            members_ << AddMember(dm_, {{"mingcheng", name},
                                        {"cardno", "888" + serial},
                                        {"cardkindno", silver},
                                        {"dianhua", "13800000" + serial},
                                        {"bkriqi", now_},
                                        {"buyfirst", QDate(1975, 3, 8).addDays(1500 * members_.size())},
                                        {"zyid", staff_[0]}})
                            .id;
            // The offer is worked out for the same card kind and the same 1000 that the top-up
            // then uses.
            const TopUpOffer offer = TopUpTerms(dm_, silver).OfferFor(1000);
            TopUpMember(dm_, {{members_.last(), staff_[2], now_}, 1000, offer.czmoney, offer.shuoming});
        }
    }

    // Opens a bill for 2 to 6 guests and returns its id, still unpaid. It orders one dish more
    // than there are guests, then two of one drink. The argument is a table's database id, not its
    // number.
    int SeatAndOrder(int table) {
        const int guests = random_.bounded(2, 7);
        const int bill = OpenBill(dm_, {.zy_id = table, .rs = guests, .yg_id = staff_[table % 2]});
        // Shuffling a copy and taking its head gives different dishes without repeats. food_ must
        // hold at least seven entries for a party of six; the menu gives 25.
        QList<int> dishes = food_;
        std::shuffle(dishes.begin(), dishes.end(), random_);
        for (const int dish : dishes.first(guests + 1))
            WriteOrderLine(dm_, {.xs_id = bill, .sp_id = dish, .ck_id = warehouse_});
        WriteOrderLine(dm_, {.xs_id = bill, .sp_id = Pick(drinks_), .shuliang = 2, .ck_id = warehouse_});
        return bill;
    }

    // Draws 0 to 5. On 0 a member is loaded and pays from the card if the balance covers the bill;
    // otherwise 0 falls through to the bank card, as do 1 and 2. From 3 on it is cash, handed over
    // in full hundreds, such as 200 for 136.
    void Pay(int bill) {
        Checkout checkout = Checkout::OfTable(dm_, bill);
        const int way = random_.bounded(6);
        if (way == 0) checkout.LoadMember(dm_, Pick(members_));
        // Read after LoadMember, so that the amount reflects the member on the bill.
        const double due = checkout.sheet.Totals().due;
        const bool by_card = checkout.member && checkout.member->Spendable() >= due;
        CommitCheckout(dm_, checkout,
                       by_card   ? PendingPayment::MemberCard(checkout)
                       : way < 3 ? PendingPayment::Split(checkout, {.yinhangka = due})
                                 : PendingPayment::Cash(checkout, CeilTo(due, -2)));
    }

    // Each meal has 4 to 8 parties. A bill is paid before the next one opens, so a table can be
    // picked again although the clock may jump back between parties.
    void TradeOn(QDate day) {
        for (const QTime meal : {QTime(11, 0), QTime(17, 30)}) {
            for (int party = random_.bounded(4, 9); party > 0; --party) {
                now_ = QDateTime(day, meal).addSecs(random_.bounded(120 * kMinute));
                const int bill = SeatAndOrder(Pick(tables_));
                // Guests stay 35 to 79 minutes, so the last dinner ends before 20:50 and ahead of
                // the 21:30 closing.
                now_ = now_.addSecs(random_.bounded(35, 80) * kMinute);
                Pay(bill);
            }
        }
        // Takes the time of the last payment, as now_ is not moved. Two at 22 make 44, paid with
        // 50.
        TakeawayOrder order(dm_);
        order.Add(Dish("扬州炒饭"), 2, 22, warehouse_);
        order.Pay(50, "");

        now_ = QDateTime(day, {21, 30});
        AddCashEntry(dm_, {.lx = kOtherExpense,
                           .gsmc = "好味居",
                           .srxm = "餐巾纸",
                           .jine = "30",
                           .yg_id = staff_[2],
                           .rq = now_});
        // Loaded after the day's last bill and the expense, so that the handover can include them.
        // The cashier hands over to herself with the amount the shift itself works out.
        const Shift shift = Shift::Load(dm_);
        SaveHandover(dm_, shift, {staff_[2], staff_[2], shift.CashInDrawer()});
    }

    void SeatGuests() {
        now_ = today_.addSecs(-90 * kMinute);
        // The one bill that is settled today; it is opened and paid at the same moment.
        Pay(SeatAndOrder(tables_[3]));
        // These bills stay open: five hall tables and the first room, seated 5 to 59 minutes ago.
        for (const int index : {0, 2, 5, 6, 10, 16}) {
            now_ = today_.addSecs(-random_.bounded(5, 60) * kMinute);
            SeatAndOrder(tables_[index]);
        }
        // The second room, which is not among the tables seated above. Its reservation is made an
        // hour ago and has been running for one minute.
        const Row room = dm_.db.Get("zy", tables_[17]);
        now_ = today_.addSecs(-60 * kMinute);
        SaveReservation(
            dm_, {.customer = {{"xingming", "陈先生"}, {"shouji", "13900001111"}, {"beizhu", "生日宴"}},
                  .span = {today_.addSecs(-kMinute), today_.addSecs(180 * kMinute)},
                  .tables = {{{"zy_id", room.Id()},
                              {"zy_mingcheng", room["zbianhao"]},
                              {"zyfl_id", room["zyfl_id"]},
                              {"rs", 8},
                              {"ydjine", 200}}}});
        // Back to the present, after the times set in the past for guests and the reservation.
        now_ = today_;
        SaveDayLimits(dm_, {{Dish("清蒸鲈鱼"), 6}});
    }

    Tdm& dm_;
    const QDateTime today_;
    QDateTime now_;
    // The fixed seed repeats the same sequence of draws on each run. One more draw anywhere shifts
    // all that follow.
    QRandomGenerator random_{2026};
    int warehouse_ = 0;
    QHash<QString, int> dishes_;
    // Database ids in the order they were saved; staff_ and tables_ are also read by position.
    QList<int> staff_, tables_, food_, drinks_, members_;
};

}  // namespace

void FillDemoShop(Tdm& dm) {
    DemoShop(dm).Fill();
}

}  // namespace mensaro
