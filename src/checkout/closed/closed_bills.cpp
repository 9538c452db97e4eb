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
    // "+ 0" keeps the search off the index of all settled bills, and on that of the few uncounted records.
    Where where;
    where.Add("b.djzt + 0 = ?", {BillState::Settled}).Add("gscc.id > 0 and coalesce(gscc.isUpload, 0) = 0");
    if (days) where.During("b.jssj", *days);
    return ListBills(dm, where);
}

}  // namespace mensaro
