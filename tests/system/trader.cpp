#include "system/trader.h"

#include <QRegularExpression>

#include "members/accounts/card_kinds.h"
#include "members/accounts/new_members.h"
#include "support/restaurant.h"

namespace mensaro {
namespace {

constexpr int kRowsInView = 12;
constexpr int kLongestPauseSeconds = 90;

const QList<DealKind>& DealKinds() {
    static const QList<DealKind> kinds = TableDeals() + MoneyDeals() + StockDeals();
    return kinds;
}

}  // namespace

int RunLength(const char* variable, int usual) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : usual;
}

int RunSeed() {
    return RunLength("MENSARO_SEED", 1);
}

void Trader::FurnishShop(Tdm& dm) {
    Restaurant shop(dm);
    for (const char* code : {"004", "005", "006", "007"}) shop.AddTable(code, code, shop.hall);
    shop.AddLot(shop.beer, 60, 4.5);
    shop.AddLot(shop.AddDish("散装黄酒", shop.drinks, 17.8, {{"sfjkc", 1}}), 40, 6.35);
    dm.db.Update("spfl", shop.cold, {{"zk", 0.85}});
    dm.db.Insert("mfzs", {{"sp_id", shop.beer}, {"shuliang", 1}, {"leixing", kPerTable}});
    dm.db.Insert("ck", {{"mingcheng", "吧台"}});
    for (const char* name : {"甲", "乙"}) {
        for (const char* table : {"ghs", "kh"}) dm.db.Insert(table, {{"mingcheng", name}});
        dm.db.Insert(
            "sp_ycl",
            {{"sp_id", shop.chicken}, {"ycl_id", dm.db.Insert("ycl", {{"mingcheng", name}})}, {"sl", 0.25}});
    }
    const int kind = SaveCardKind(dm, 0, {.kaleixing = "金卡", .jifen = "10", .spdz = 0.88});
    for (const char* card : {"8001", "8002", "8003"})
        AddMember(dm, {{"mingcheng", card},
                       {"cardno", card},
                       {"cardkindno", kind},
                       {"ye", 500},
                       {"dianhua", "13800000000"}});
}

QStringList Trader::DealNames() {
    QStringList names;
    for (const DealKind& kind : DealKinds()) names << kind.name;
    return names;
}

bool Trader::IsRefusal(const Error& error) {
    // These come under the heading of a failure.
    static const QRegularExpression kRefusals(
        "库存中没有那么多商品|该账单已经交班|查找不到消费对应的账单号|预订菜品已经上过了");
    return dynamic_cast<const Refusal*>(&error) || error.Text().contains(kRefusals);
}

Trader::Trader(Tdm& till, QDateTime& clock, int seed) : dm(till), kitchen(till), clock_(clock), dice_(seed) {
    dm.ini.Write("sjsz", {{"hyfankuan", 1}, {"duoshaoyuan", 50}, {"fanduoshao", 5}});
    dm.ini.Write("PrintMain", "isprint", 0);  // the lines wait, and so can still be modified
}

Deal Trader::NextDeal() {
    clock_ = clock_.addSecs(Between(1, kLongestPauseSeconds));
    int total = 0;
    for (const DealKind& kind : DealKinds()) total += kind.weight;
    for (;;) {
        int lot = Between(1, total);
        const DealKind& kind = *std::ranges::find_if(
            DealKinds(), [&](const DealKind& each) { return (lot -= each.weight) <= 0; });
        try {
            return {kind.name, FailingAs(kind.name, [&] { return kind.prepare(*this); })};
        } catch (const Refusal&) {
            // The shop has nothing to do this with now.
        }
    }
}

bool Trader::Trade() {
    const Deal deal = NextDeal();
    try {
        deal.book();
        return true;
    } catch (const Error& error) {
        if (IsRefusal(error)) return false;
        throw Error(deal.name + "\n" + error.Text());
    }
}

Rows Trader::Several(int count, const QString& table, const QString& condition) {
    Rows rows = dm.db.OpenQuery(
        "select * from " + TableName(table) + " where " + condition + " order by id desc limit ?",
        {kRowsInView});
    if (rows.size() < count) throw Refusal("too few rows in " + table);
    Rows chosen;
    while (chosen.size() < count) chosen << rows.takeAt(dice_.bounded(rows.size()));
    return chosen;
}

}  // namespace mensaro
