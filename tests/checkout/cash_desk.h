// The restaurant as its cashier knows it: with a member, merged bills and takeaway sales.
#pragma once

#include "core/setting_rows.h"
#include "platform/text/passwords.h"
#include "support/driver.h"
#include "support/paying.h"
#include "support/restaurant.h"

namespace mensaro {

using testing::AllOf;
using testing::Not;

// ShopTest has to stay the first base, because Restaurant is constructed from its dm. The gold
// card and the member are written by member initializers, which run once both bases are ready, so
// a test body starts with those rows in place.
class CashDeskTest : public ShopTest, public Restaurant {
protected:
    CashDeskTest() : Restaurant(dm) {}

    // Two chickens and a cucumber: 88 yuan, or 57.60 + 10.80 = 68.40 for the member, who earns 4 points.
    int Lunch(int table, double deposit = 0, bool deposit_counted = false) {
        // The list price is 2 x 38 + 12. With the gold card it is 2 x 32 x 0.9 + 12 x 0.9: the
        // member price comes first, then the rate.
        const int bill = OpenBill(dm, {.zy_id = table,
                                       .rs = 2,
                                       .yg_id = waiter,
                                       .yufjine = deposit,
                                       .deposit_counted = deposit_counted});
        Order(bill, chicken, 2);
        Order(bill, cucumber);
        return bill;
    }

    // Builds the merged bill straight in the tables. The bills must still hold their tables, since
    // zy is found through zdh; bill, lines and table all have to carry the union's id.
    int Merge(const QList<int>& bills) {
        QStringList codes;
        for (const int bill : bills) codes << db.Get("xs", bill).Text("zy_mingcheng");
        const int id = db.Insert("union", {{"xs_count", bills.size()},
                                           {"kssj", now},
                                           {"jssj", UnsetTime()},
                                           {"zy_mingcheng", codes.join(",")}});
        for (const int bill : bills) {
            db.Update("xs", bill, {{"union_id", id}});
            db.ExecSql("update xsc set union_id = ? where xs_id = ?", {id, bill});
            db.ExecSql("update zy set hbzdh = ? where zdh = ?", {id, bill});
        }
        return id;
    }

    // Needs table3 free. The bill is paid as an ordinary one, and its payment and bill rows are
    // turned into a takeaway sale afterwards, with no table left on the bill.
    int Takeaway(int dish, double quantity) {
        const int bill = Seat(table3);
        Order(bill, dish, quantity);
        db.Update("gscc", PayBill(dm, bill), {{"portName_bh", kTakeaway}});
        db.Update("xs", bill, {{"zy_id", 0}, {"zy_mingcheng", kTakeaway}});
        return bill;
    }

    // 5 yuan of e-coupons for each 50.
    static void GiveRebates(Tdm& till) {
        till.ini.Write("sjsz", {{"hyfankuan", 1}, {"duoshaoyuan", 50}, {"fanduoshao", 5}});
    }
    void Protect(const char* operation) {
        WriteSettings(db, {{protection::kPassword, "8888"}, {operation, kYes}});
    }

    // Stored value, e-coupons and points.
    QList<double> Account(int hy_id) {
        // Rounded so that tests can compare exactly with literals such as 51.6.
        const Row row = db.Get("hy", hy_id);
        return {RoundTo(row.Number("ye")), RoundTo(row.Number("DianZiQuan")), RoundTo(row.Number("jifen"))};
    }

    // Must be declared before member, whose initializer uses this id.
    const int gold = db.Insert(
        "hycard", {{"kaleixing", "金卡"}, {"jifen", 10}, {"jifencz", 1}, {"spdz", 0.9}, {"sfhymoney", 1}});
    const int member = db.Insert("hy", {{"mingcheng", "张三"},
                                        {"pinyin", "zs"},
                                        {"cardno", "8001"},
                                        {"dianhua", "13800000001"},
                                        {"cardkindno", gold},
                                        {"ye", 100},
                                        {"DianZiQuan", 30},
                                        {"jifen", 50},
                                        {"totalScore", 50}});
};

// The test framework has a Run of its own, so the using declaration is needed to make the name
// mean the driver's.
class CashDeskWindowTest : public CashDeskTest, public Driver {
protected:
    using Driver::Run;

    void EnterPassword(const QString& password) {
        Type("password", password);
        Click("确定");
    }
};

}  // namespace mensaro
