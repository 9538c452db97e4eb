// Three days of trade, made through the real rules.
#pragma once

#include "support/paying.h"
#include "support/restaurant.h"
#include "tableservice/bills/merged_bills.h"
#include "tableservice/ordering/returns_and_gifts.h"
#include "tableservice/takeaway/takeaway_order.h"

namespace mensaro {

// A dish costs half its price, a beer 4.
//
//   opened      table  guests  ordered                  closed
//   16th 12:00  001    2       3 chicken (1 returned),  13:00, 76 - 6 in cash
//                              a cucumber (a gift)
//   16th 13:30  away           2 beers                  13:30, 20 in cash
//   16th 23:00  002    3       fish                     17th 01:00, merged, at the till "二楼":
//   17th 00:00  003    4       chicken                    126 - 16 by voucher (50) and bank card (60)
//   17th 18:00  001    2       chicken                  19:00, 38 on account
//   17th 19:30  002    1       cucumber                 paid and reversed
//   18th 08:00  001    2       cucumber                 09:00, merged and free of charge
//   18th 08:00  003    2       beer
//   18th 12:30  101    5       the room's fee of 20     still open
class TradingHistory : public Restaurant {
public:
    explicit TradingHistory(Shop& shop) : Restaurant(shop.dm), shop_(shop) {}

    static DayRange March(int from, int to) { return {{2026, 3, from}, {2026, 3, to}}; }

    void Trade() {
        Lunch();
        AcrossMidnight();
        Dinner();
        At("18 08:00");
        const int first = SeatWith(table1, 2, cucumber);
        MergeBills(shop_.dm, {{first}, {SeatWith(table3, 2, beer)}});
        At("18 09:00");
        PayBill(shop_.dm, first, {.mode = CheckoutMode::Free});
        At("18 12:30");
        Seat(room, 5);
    }

private:
    void At(const QString& day_and_time) { shop_.SetNow("2026-03-" + day_and_time + ":00"); }

    int SeatWith(int table, int guests, int dish) {
        const int bill = Seat(table, guests);
        Order(bill, dish);
        return bill;
    }

    void Lunch() {
        Tdm& dm = shop_.dm;
        At("16 12:00");
        dm.Commission = {.JsrTcFs = true, .JsrTcZ = 5};
        const int bill = OpenBill(dm, {.zy_id = table1, .rs = 2, .yg_id = waiter, .jsr_id = chef});
        KitchenQueue nothing_waiting(dm);
        ReturnDish(dm, nothing_waiting, Order(bill, chicken, 3), 1, "太咸");
        GiveDish(dm, Order(bill, cucumber), waiter, "熟客");
        At("16 13:00");
        PayBill(dm, bill, {.discount = 6, .cash = 100});

        At("16 13:30");
        TakeawayOrder takeaway(dm);
        takeaway.Add(beer, 2, 10, warehouse);
        takeaway.Pay(20, {});
    }

    void AcrossMidnight() {
        Tdm& dm = shop_.dm;
        At("16 23:00");
        const int first = Seat(table2, 3);
        OrderDish(dm, kitchen,
                  {.xs_id = first, .sp_id = fish, .ck_id = warehouse, .csid = chef, .csname = "李师傅"});
        At("17 00:00");
        MergeBills(dm, {{first}, {SeatWith(table3, 4, chicken)}});
        At("17 01:00");
        dm.Settings1.portName = "二楼";
        PayBill(dm, first,
                {.discount = 16,
                 .tender = Tender{
                     .daijinquan = 50, .daijinquanleixing = "团购券", .daijinquanmz = 50, .yinhangka = 60}});
        dm.Settings1.portName = kDefaultTill;
    }

    void Dinner() {
        At("17 18:00");
        const int on_account = SeatWith(table1, 2, chicken);
        At("17 19:00");
        PayBill(shop_.dm, on_account, {.mode = CheckoutMode::OnAccount});
        At("17 19:30");
        const int reversed = SeatWith(table2, 1, cucumber);
        PayBill(shop_.dm, reversed);
        ReverseCheckoutOf(shop_.dm, reversed);
    }

    Shop& shop_;
};

}  // namespace mensaro
