#include "support/shop.h"
#include "system/trader.h"
#include "tableservice/ordering/order_line.h"

namespace mensaro {
namespace {

constexpr int kMainWarehouse = 1;
const QStringList kKitchenPrinters = {"总单", "传菜", "热菜", "蒸箱", "凉菜", "前台"};

// Each printer fails now and then, and the tickets go one to a category or one to a dish.
void ShakePrinters(Trader& t) {
    auto* printers = dynamic_cast<TestPrinters*>(t.dm.devices.printers.get());
    printers->broken.clear();
    for (const QString& printer : kKitchenPrinters) {
        if (t.OneIn(4)) printers->broken << printer;
    }
    t.dm.Settings1.FenChuDaYinFangShi = t.OneIn(3) ? 0 : -1;
}

// What the window shows when a ticket fails.
QStringList Flushed(Trader& t) {
    try {
        t.kitchen.Flush();
    } catch (const Error& error) {
        return {error.Text()};
    }
    return {};
}

// The pending print: the cashier holds some dishes back, and now and then moves over those that a till had
// in hand when it died. Lines that one ticket would show as one row wait for another print, so that the audit
// can tell each line's tickets apart.
DealBooking PrintPending(Trader& t) {
    const int bill = t.Any("xs", "djzt = 0 and id in (select xs_id from xsc where isprint <> 0)").Id();
    KitchenRows rows = PendingKitchenRows(t.dm, bill);
    const bool moved_over = t.OneIn(3);
    QSet<QString> rows_shown;
    rows.removeIf([&](const KitchenRow& row) {
        if (kitchen_due::InHand(row.isprint) ? !moved_over : t.OneIn(5)) return true;
        const QString key =
            QStringList{QString::number(row.sp_id), row.bz.trimmed(), row.cs, row.zt}.join('|');
        if (rows_shown.contains(key)) return true;
        rows_shown << key;
        return false;
    });
    if (rows.isEmpty()) throw Refusal("nothing to print");
    ShakePrinters(t);
    return [&t, rows] {
        t.kitchen.Append(rows);
        return Flushed(t);
    };
}

// The ordering window with [PrintMain] isprint on: the line goes to the kitchen when the visit ends.
DealBooking OrderAndPrint(Trader& t) {
    const NewOrderLine line = {.xs_id = t.Any("zy", "zdh <> 0").Int("zdh"),
                               .sp_id = t.Any("sp").Id(),
                               .shuliang = double(t.Between(1, 3)),
                               .ck_id = kMainWarehouse};
    ShakePrinters(t);
    return [&t, line] {
        t.dm.ini.Write("PrintMain", "isprint", 1);
        const auto waiting = qScopeGuard([&t] { t.dm.ini.Write("PrintMain", "isprint", 0); });
        OrderDish(t.dm, t.kitchen, line);
        return Flushed(t);
    };
}

}  // namespace

QList<DealKind> KitchenDeals() {
    return {{"print pending dishes", 5, PrintPending}, {"order and print", 4, OrderAndPrint}};
}

}  // namespace mensaro
