/*
 * Lists closed bills with the till that took the payment. Both public functions only build a
 * condition; ListBills runs the query and fills in the till.
 */
#include "checkout/closed/closed_bills.h"

namespace mensaro {
namespace {

Rows ListBills(Tdm& dm, const Where& where) {
    Rows bills = dm.db.OpenQuery(
        QString("select b.*, gscc.portName as port from %1 b left join gscc on gscc.id = b.gscc_id")
                .arg(kBills) +
            where.Sql() + " order by b.jssj desc, b.gscc_id desc",
        where.Parameters());
    for (Row& bill : bills) {
        // A bill without a payment record or till name, or one from a handheld, is shown under
        // this till's name.
        if (bill.IsNull("port") || bill.Text("port") == kHandheldTill)
            bill.Set("port", dm.Settings1.portName);
        bill = bill.Without({"id"});
    }
    return bills;
}

}  // namespace

Rows ListCreditBills(Tdm& dm, const DayRange& days) {
    return ListBills(dm, Where().Add("b.djzt = ?", {BillState::OnAccount}).During("b.kssj", days));
}

Rows ListShiftBills(Tdm& dm, const std::optional<DayRange>& days) {
    // The oldest uncounted record bounds the search. Each "+ 0" keeps it off an index that spans all the
    // years.
    const Value oldest = dm.db.Scalar("select min(id + 0) from gscc where coalesce(isUpload, 0) = 0");
    // With no uncounted record there is nothing to list, and the bound below would be null.
    if (oldest.IsNull()) return {};
    Where where;
    where.Add("b.gscc_id >= ? and b.djzt + 0 = ?", {oldest, BillState::Settled})
        .Add("coalesce(gscc.isUpload, 0) = 0");
    if (days) where.During("b.jssj", *days);
    return ListBills(dm, where);
}

}  // namespace mensaro
