/*
 * Prepares random deals at the tables: opening, ordering, changing lines, merging, splitting,
 * moving and reservations. Most draw a table, line or reservation by a condition on its state, so
 * earlier deals supply what later ones need: a reservation must be made before it can arrive, and
 * seated before its dishes are served. Rules that touch the kitchen's queue go through
 * WithKitchen, and the others get only the data module and the values drawn.
 */
#include "system/trader.h"
#include "tableservice/bills/merged_bills.h"
#include "tableservice/bills/table_changes.h"
#include "tableservice/ordering/line_changes.h"
#include "tableservice/ordering/order_line.h"
#include "tableservice/ordering/returns_and_gifts.h"
#include "tableservice/reservations/arrival.h"
#include "tableservice/reservations/reservation.h"
#include "tableservice/reservations/reserved_dishes.h"

namespace mensaro {
namespace {

constexpr int kMainWarehouse = 1;
// A zdh of 0 means that the table has no bill open.
constexpr char kFree[] = "zdh = 0";
constexpr char kPending[] = "ydzt_id = 0";

TZYClass AnyTable(Trader& t, const QString& condition = "zdh <> 0") {
    return GetTable(t.dm, t.Any("zy", condition).Id());
}

// Limited to lines of bills still open, with an item behind them.
int AnyOpenLine(Trader& t) {
    return t.Any("xsc", "sp_id > 0 and xs_id in (select id from xs where djzt = 0)").Id();
}

// A quarter of the draws are fractions from 0.1 to 3.5, the rest whole portions from 1 to 4.
double Portions(Trader& t) {
    return t.OneIn(4) ? t.Between(1, 35) / 10.0 : t.Between(1, 4);
}

// The booking of a rule that keeps the kitchen's queue in step.
DealBooking WithKitchen(auto rule, Trader& t, auto... arguments) {
    // std::ref passes on the trader's own kitchen rather than a copy, so the rule changes the same
    // queue that the printing deals flush.
    return Calling(rule, t.dm, std::ref(t.kitchen), arguments...);
}

DealBooking Open(Trader& t, int tables) {
    QList<NewBill> bills;
    // Bills are made only for the free tables drawn, and the booking keeps the list by value.
    for (const Row& table : t.Several(tables, "zy", kFree))
        bills << NewBill{.zy_id = table.Id(), .rs = t.Between(1, 6), .yg_id = t.Any("yg").Id()};
    t.dm.Settings1.ZengJiaMianFeiShangPin = t.OneIn(4);
    return [&t, bills] { return OpenSeveralTables(t.dm, bills, kMainWarehouse).warnings; };
}

DealBooking Order(Trader& t) {
    // Changed in about one order of twenty and then left, so that a run of orders meets the same
    // setting.
    if (t.OneIn(20)) t.dm.ini.Write("DianCai", "FuKuCun", t.OneIn(3));
    return WithKitchen(OrderDish, t,
                       NewOrderLine{.xs_id = AnyTable(t).zdh,
                                    .sp_id = t.Any("sp").Id(),
                                    .shuliang = Portions(t),
                                    .ck_id = kMainWarehouse});
}

DealBooking Return(Trader& t) {
    const Row line = t.dm.db.Get("xsc", AnyOpenLine(t));
    // The upper bound comes from the line as it stands now, so the quantity fits what can still be
    // returned.
    return WithKitchen(ReturnDish, t, line.Id(), t.Between(1, MostReturnable(line)), "太咸");
}

// The two tables may already share a merged bill; the rule gets them as drawn.
DealBooking Merge(Trader& t) {
    QList<WholeBill> bills;
    for (const Row& table : t.Several(2, "zy", "zdh <> 0"))
        bills << WholeBill::Containing(t.dm, table.Int("zdh"));
    return Calling(MergeBills, t.dm, bills);
}

DealBooking Split(Trader& t) {
    const Row bill = t.Any("xs", "djzt = 0 and union_id <> 0");
    // Takes just the drawn bill out of the merged bill that its union_id names.
    return Calling(SplitBill, t.dm, bill.Int("union_id"), QList{bill.Id()});
}

DealBooking Reserve(Trader& t) {
    constexpr int kHour = 3600;
    // Arrival lies 1 to 48 hours ahead and the span lasts one hour.
    const QDateTime arrival = t.dm.Now().addSecs(kHour * t.Between(1, 48));
    Reservation reservation{.customer = {{"xingming", "张先生"}, {"shouji", "13900000000"}},
                            .span = {arrival, arrival.addSecs(kHour)}};
    // With an id, a pending reservation is saved again instead of a new one being made.
    if (t.OneIn(4)) reservation.id = t.Any("khyd", kPending).Id();
    for (const Row& table : t.Several(t.Between(1, 2), "zy")) {
        reservation.tables << table.Only({"zyfl_id"})
                                  .With({{"zy_id", table.Id()},
                                         {"zy_mingcheng", table["zbianhao"]},
                                         {"rs", 4},
                                         {"ydjine", 50 * t.Between(0, 3)}});
    }
    for (const Row& dish : t.Several(t.Between(0, 2), "sp")) {
        // A zy_id of 0 together with kEveryReservedTable orders the dish for the reserved tables
        // at large, not for one of them.
        reservation.dishes << Row{{"sp_id", dish.Id()},
                                  {"sp_sfdb", dish.Int("sfdb")},
                                  {"danjia", dish["danjia"]},
                                  {"shuliang", Portions(t)},
                                  {"zy_id", 0},
                                  {"zy_mingcheng", kEveryReservedTable}};
    }
    return Calling(SaveReservation, t.dm, reservation);
}

DealBooking Arrive(Trader& t) {
    const int id = t.Any("khyd", kPending).Id();
    // The tables are looked up here, while the deal is prepared, and not when the booking runs.
    return [&t, id, tables = ArrivalTables(t.dm, id)] {
        return SeatReservation(t.dm, id, tables, kMainWarehouse).warnings;
    };
}

DealBooking ServeReserved(Trader& t) {
    const int id = AnyTable(t, "tsdc <> 0").tsdc;
    // Tables seated for one reservation share its id in tsdc, so one drawn table leads to the rest
    // of the party.
    const Rows tables =
        t.dm.db.OpenQuery("select id as zy_id, zbianhao from zy where tsdc = ? order by id", {id});
    return Calling(ServeReservedDishes, t.dm, id, LoadReservedDishes(t.dm, id, tables, kMainWarehouse),
                   kMainWarehouse);
}

DealBooking Modify(Trader& t) {
    const LineChange change{"少辣", Portions(t), t.Money(60)};
    return WithKitchen(ModifyOrderLine, t, AnyOpenLine(t), change);
}

DealBooking ChangeQuantity(Trader& t) {
    // Drawn in a statement of its own: the order in which a call's arguments are evaluated is not
    // fixed, and the same seed must give the same deals.
    const double quantity = Portions(t);
    return Calling(ChangeLineQuantity, t.dm, AnyOpenLine(t), quantity);
}

DealBooking Move(Trader& t) {
    // Half of the draws look only among tables on a merged bill, which would otherwise come up
    // less often.
    const TZYClass table = AnyTable(t, t.OneIn(2) ? "hbzdh <> 0" : "zdh <> 0");
    // Where friends on the same bill have left, one table comes to have two of its bills.
    const QString left = QString(" and id in (select zy_id from xs where union_id = %1)").arg(table.hbzdh);
    // The extra condition is used only for a merged bill; with hbzdh 0 it would match bills that
    // belong to no union.
    return Calling(ChangeTable, t.dm, table,
                   AnyTable(t, table.hbzdh != 0 && t.OneIn(2) ? kFree + left : kFree).id);
}

}  // namespace

QList<DealKind> TableDeals() {
    return {{"open a table", 14, [](Trader& t) { return Open(t, 1); }},
            {"open several tables", 3, [](Trader& t) { return Open(t, 2); }},
            {"order", 30, Order},
            {"modify a line", 4, Modify},
            {"change a quantity", 3, ChangeQuantity},
            {"delete a line", 3, [](Trader& t) { return WithKitchen(DeleteOrderLine, t, AnyOpenLine(t)); }},
            {"return a dish", 6, Return},
            {"give a dish", 3, [](Trader& t) { return Calling(GiveDish, t.dm, AnyOpenLine(t), 1, "熟客"); }},
            {"merge", 6, Merge},
            {"split", 3, Split},
            {"move", 4, Move},
            {"leave", 6,
             [](Trader& t) { return Calling(LeaveTable, t.dm, AnyTable(t, "hbzdh <> 0"), "台位图"); }},
            {"cancel an opening", 4, [](Trader& t) { return Calling(CancelOpening, t.dm, AnyTable(t)); }},
            {"reserve", 5, Reserve},
            {"cancel a reservation", 2,
             [](Trader& t) { return Calling(CancelReservation, t.dm, t.Any("khyd", kPending).Id()); }},
            {"arrive", 8, Arrive},
            {"serve reserved dishes", 12, ServeReserved}};
}

}  // namespace mensaro
