// A small restaurant in a test's shop, and the way guests sit down and order in it, through the real rules.
#pragma once

#include "platform/text/strings.h"
#include "support/shop.h"
#include "tableservice/bills/open_bill.h"
#include "tableservice/ordering/order_line.h"

namespace mensaro {

//   class Checkout : public ShopTest, public Restaurant {
//   protected:
//       Checkout() : Restaurant(dm) {}
//   };
//   const int bill = Seat(table1);
//   Order(bill, chicken, 2);
//
// Nothing prints until a test switches tickets on in dm.Settings1 and flushes `kitchen`.
class Restaurant {
    Tdm& dm_;

public:
    explicit Restaurant(Tdm& till) : dm_(till), kitchen(till) {
        AddLot(beer, 6, 4);
        AddLot(beer, 10, 5);
        dm_.db.Insert("dbspmx", {{"spid", set_meal}, {"mxid", chicken}, {"shuliang", 1}});
        dm_.db.Insert("dbspmx", {{"spid", set_meal}, {"mxid", cucumber}, {"shuliang", 0.5}});
        dm_.db.Insert("dbspmx", {{"spid", set_meal}, {"mxid", beer}, {"shuliang", 2}});
    }

    // Opens the table, served by `waiter`, and returns the bill's id.
    int Seat(int table, int guests = 2) {
        return OpenBill(dm_, {.zy_id = table, .rs = guests, .yg_id = waiter});
    }

    // Returns the line's id. The line stays in `kitchen` until that is flushed.
    int Order(int bill, int dish, double quantity = 1, const QString& remark = {}) {
        const NewOrderLine line = {
            .xs_id = bill, .sp_id = dish, .shuliang = quantity, .ck_id = warehouse, .bz = remark};
        return OrderDish(dm_, kitchen, line).Id();
    }

    int AddTable(const QString& code, const QString& name, int category, const Row& more = {}) {
        const Row table = {{"zbianhao", code},    {"mingcheng", name},
                           {"zyfl_id", category}, {"leixing", dm_.db.Get("zyfl", category)["mingcheng"]},
                           {"danjia", 0},         {"zdxf", 0},
                           {"zhekou", 1},         {"zhuangtai", table_state::kFree}};
        return dm_.db.Insert("zy", table.With(more));
    }

    // Unless `more` says otherwise it may be discounted, earns points and rebates, and costs half its price.
    int AddDish(const QString& name, int category, double price, const Row& more = {}) {
        const QString category_name = dm_.db.Get("spfl", category).Text("mingcheng");
        const Row dish = {{"zbianhao", ZeroPad(dm_.db.NextId("sp"), 5)},
                          {"mingcheng", name},
                          {"pinyin", ToPinyinInitials(name)},
                          {"danwei", "份"},
                          {"spfl_id", category},
                          {"spfl_mingcheng", ZeroPad(category, 2) + "-" + category_name},
                          {"danjia", price},
                          {"hyjia", price},
                          {"avgprice", price / 2},
                          {"sfzdxf", 0},
                          {"sfdz", 1},
                          {"sftc", 0},
                          {"IsJiFen", 1},
                          {"IsFanQuan", 1}};
        return dm_.db.Insert("sp", dish.With(more));
    }

    int AddLot(int dish, double quantity, double unit_cost) {
        return dm_.db.Insert("kc", {{"sp_id", dish},
                                    {"ck_id", warehouse},
                                    {"shuliang", quantity},
                                    {"jhsl", quantity},
                                    {"jinjia", unit_cost},
                                    {"jhrq", dm_.Now()},
                                    {"leixing", "公司进货"}});
    }

    void LimitToday(int dish, double portions) {
        dm_.db.Insert("sp_gq", {{"sp_id", dish}, {"riqi", dm_.Now()}, {"shuliang", portions}});
    }

    double LimitOf(int dish) {
        return dm_.db.Scalar("select shuliang from sp_gq where sp_id = ?", {dish}).Number();
    }
    double StockOf(int dish) {
        return dm_.db.Scalar("select sum(shuliang) from kc where sp_id = ?", {dish}).Number();
    }

    KitchenQueue kitchen;

    const int warehouse = dm_.db.Insert("ck", {{"mingcheng", "主仓库"}});
    const int waiter = dm_.db.Insert("yg", {{"mingcheng", "小王"}, {"leixing", "服务员"}, {"ticheng", 10}});
    const int chef = dm_.db.Insert("yg", {{"mingcheng", "李师傅"}, {"leixing", "厨师"}, {"ticheng", 0}});

    const int hall = dm_.db.Insert("zyfl", {{"mingcheng", "大厅"}});
    const int rooms = dm_.db.Insert("zyfl", {{"mingcheng", "包间"}});
    const int table1 = AddTable("001", "靠窗", hall);
    const int table2 = AddTable("002", "中厅", hall);
    const int table3 = AddTable("003", "门口", hall);
    const int room = AddTable("101", "牡丹厅", rooms, {{"danjia", 20}, {"zdxf", 200}, {"zhekou", 0.5}});

    const int hot = dm_.db.Insert("spfl", {{"mingcheng", "热菜"}, {"dyj", "热菜"}});
    const int cold = dm_.db.Insert("spfl", {{"mingcheng", "凉菜"}, {"dyj", "凉菜"}});
    const int drinks = dm_.db.Insert("spfl", {{"mingcheng", "酒水"}, {"dyj", "前台"}});
    const int sets = dm_.db.Insert("spfl", {{"mingcheng", "套餐"}});

    const int chicken = AddDish("宫保鸡丁", hot, 38, {{"hyjia", 32}});
    const int fish = AddDish("清蒸鲈鱼", hot, 88, {{"sftc", CommissionKind::RateOfPrice}});
    const int cucumber = AddDish("拍黄瓜", cold, 12);
    // In stock: 6 bottles at 4 yuan, then 10 at 5.
    const int beer = AddDish("啤酒", drinks, 10, {{"danwei", "瓶"}, {"sfjkc", 1}, {"sfdz", 0}});
    // One chicken, half a cucumber and two beers.
    const int set_meal = AddDish("双人套餐", sets, 60, {{"danwei", "套"}, {"sfdb", 1}});
};

}  // namespace mensaro
