// Changing a line of an open bill. Each change re-reads the line, and keeps stock and kitchen queue in step.
#pragma once

#include "tableservice/kitchen/kitchen_queue.h"

namespace mensaro {

// `state` is one of line_state::.
void SetLineState(Tdm& dm, KitchenQueue& queue, int line_id, const QString& state);

// Leaves no trace, and gives back all that the line took. A line that is gone already is no error.
void DeleteOrderLine(Tdm& dm, KitchenQueue& queue, int line_id);

struct LineChange {
    QString bz;
    double shuliang = 0;
    double danjia = 0;
};

// For a line that the kitchen has not had yet.
void ModifyOrderLine(Tdm& dm, KitchenQueue& queue, int line_id, const LineChange& change);

// For a line that is not counted in stock, at any time. The check is for before the dialog.
void CheckQuantityChangeable(const Row& line);
void ChangeLineQuantity(Tdm& dm, int line_id, double quantity);

// The remarks, gift reasons or return reasons on offer: the names of kehuyaoqiu, zengcailiyou or tuicailiyou.
QStringList LineDictionary(Tdm& dm, const QString& table);
// Writes a remark that is not on offer, after those that are, into data/txt/bzxz.txt. It never throws.
void RememberRemark(const Tdm& dm, const QStringList& offered, const QString& remark);

// Without an employee there is no commission.
void SetLineCommission(Tdm& dm, int line_id, int employee_id, double commission);
// What one portion of the line would earn this employee, at the line's own price.
double CommissionFor(Tdm& dm, const Row& line, int employee_id);

}  // namespace mensaro
