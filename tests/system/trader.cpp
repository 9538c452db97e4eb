/*
 * Plays a cashier at random: it draws a weighted kind of deal, prepares it from what is in the
 * database and books it. Preparing and booking are separate steps, so a deal that finds nothing to
 * work on is replaced by another draw, while one refused at booking makes Trade return false. The
 * constructor adds a mark with the line id to the kitchen template, and CheckKitchenTickets later
 * reads those marks from the printed jobs and compares them with what the database still owes.
 */
#include "system/trader.h"

#include <QRegularExpression>

#include "members/accounts/card_kinds.h"
#include "members/accounts/new_members.h"
#include "platform/files/files.h"
#include "support/restaurant.h"

namespace mensaro {
namespace {

// Upper limit of the rows that Several chooses from; asking it for more than this is refused
// however full the table is.
constexpr int kRowsInView = 12;
constexpr int kLongestPauseSeconds = 90;

const QList<DealKind>& DealKinds() {
    static const QList<DealKind> kinds = TableDeals() + KitchenDeals() + MoneyDeals() + StockDeals();
    return kinds;
}

}  // namespace

// A variable that is set but does not hold a number gives 0, not `usual`, because that is what Qt
// returns for a failed conversion.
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
    dm.db.Update("spfl", shop.hot, {{"dyj2", "蒸箱"}});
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

// A refusal is known by its type or, for errors thrown as plain failures, by a piece of their
// text. Rewording one of these messages in the rules turns that refusal into a fault that stops
// the run.
bool Trader::IsRefusal(const Error& error) {
    // These come under the heading of a failure.
    static const QRegularExpression kRefusals(
        "库存中没有那么多商品|该账单已经交班|查找不到消费对应的账单号|预订菜品已经上过了");
    return dynamic_cast<const Refusal*>(&error) || error.Text().contains(kRefusals);
}

Trader::Trader(Tdm& till, QDateTime& clock, int seed) : dm(till), kitchen(till), clock_(clock), dice_(seed) {
    dm.ini.Write("sjsz", {{"hyfankuan", 1}, {"duoshaoyuan", 50}, {"fanduoshao", 5}});
    dm.ini.Write("PrintMain", "isprint", 0);  // the lines wait, and so can still be modified
    Txtsz1& settings = dm.Settings1;
    settings.QuanBuDaYin = settings.DaYinChuanCai = settings.FenChuDaYin = true;
    settings.QuanBuDaYinJi = "总单";
    settings.ChuanCaiDaYinJi = "传菜";
    // Each kitchen ticket names its lines, so that the audit can count them.
    const QString ticket = dm.TemplatePath("后厨打印");
    WriteFile(ticket,
              QString::fromUtf8(ReadFile(ticket))
                  .replace(R"([frxdbsethcdy."bz"])", R"([frxdbsethcdy."bz"]‹[frxdbsethcdy."xsc_id"]›)")
                  .toUtf8());
}

// The clock moves once for a deal, by 1 to 90 seconds, however many draws it takes. The loop has
// no other way out than a kind that can be prepared or an error that is not a Refusal.
Deal Trader::NextDeal() {
    clock_ = clock_.addSecs(Between(1, kLongestPauseSeconds));
    int total = 0;
    for (const DealKind& kind : DealKinds()) total += kind.weight;
    for (;;) {
        int lot = Between(1, total);
        // The predicate counts `lot` down by each weight in turn. With weights 3, 2 and 5 a lot of
        // 4 becomes 1, then -1, and picks the second kind; lots 1 to 3 pick the first. A weight of
        // 0 is thus never drawn.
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
    // Stays outside the try, so an error while preparing leaves as it is and is not taken for a
    // refused booking.
    const Deal deal = NextDeal();
    try {
        deal.book();
        return true;
    } catch (const Error& error) {
        if (IsRefusal(error)) return false;
        throw Error(deal.name + "\n" + error.Text());
    }
}

// Takes rows out of the list as they are drawn, so the same row cannot come twice. The result is
// in the order drawn, not by id.
Rows Trader::Several(int count, const QString& table, const QString& condition) {
    Rows rows = dm.db.OpenQuery(
        "select * from " + TableName(table) + " where " + condition + " order by id desc limit ?",
        {kRowsInView});
    if (rows.size() < count) throw Refusal("too few rows in " + table);
    Rows chosen;
    while (chosen.size() < count) chosen << rows.takeAt(dice_.bounded(rows.size()));
    return chosen;
}

QStringList CheckKitchenTickets(Tdm& dm, bool claimed_in_doubt) {
    static const QRegularExpression kLineMark("‹(\\d+)›");
    // The audit needs the recording printers themselves; with another Printers object in the till
    // the cast gives null.
    const auto* printers = dynamic_cast<const TestPrinters*>(dm.devices.printers.get());
    QHash<std::pair<int, QString>, int> printed;
    for (const TestPrinters::Job& job : printers->jobs) {
        if (job.name != "后厨打印") continue;
        // A set, so that a job counts once for a line however often it repeats the line's mark.
        QSet<int> lines;
        for (const QRegularExpressionMatch& mark : kLineMark.globalMatch(job.html))
            lines << mark.captured(1).toInt();
        for (const int line : lines) ++printed[{line, job.printer}];
    }
    QStringList breaches;
    for (const Row& line : dm.db.OpenQuery(
             "select xsc.id, xsc.isprint from xsc join xs on xs.id = xsc.xs_id where xs.djzt = 0 and "
             "coalesce(xs.gscc_id, 0) = 0 and xsc.sp_id > 0 and coalesce(xsc.qtzt, '') <> ? order by xsc.id",
             {line_mark::kReturned})) {
        const int state = line.Int("isprint");
        if (claimed_in_doubt && state == kitchen_due::kPrinting) continue;
        const Dues owed = DuesOf(dm, {line.Id()});
        for (const Due& due : TicketsOf(dm, {line.Id()})) {
            const QString printer = PrinterOf(dm, due);
            // A line in state kEverything has no list of single tickets yet, so all its dues count
            // as owed. One ticket printed and none owed makes 1, as does none printed and one
            // owed; printed and still owed makes 2 and is reported.
            const int tickets = printed.value({line.Id(), printer}) +
                                (state == kitchen_due::kEverything || owed.contains(due) ? 1 : 0);
            if (tickets != 1) {
                breaches << QString("line %1 on %2: %3 tickets printed or owed")
                                .arg(line.Id())
                                .arg(printer)
                                .arg(tickets);
            }
        }
    }
    return breaches;
}

}  // namespace mensaro
