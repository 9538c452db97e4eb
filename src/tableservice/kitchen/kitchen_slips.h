// What the kitchen hears about dishes that it already has: reprints, urge slips and return slips.
#pragma once

#include "tableservice/kitchen/kitchen_queue.h"
#include "tableservice/map/dining_table.h"

namespace mensaro {

// How much of the bill a command on the current line covers.
enum class LineScope { Line = 0, Category = 1, Bill = 2 };

void ReprintToKitchen(Tdm& dm, KitchenQueue& queue, const Row& line, LineScope scope);

struct TCuiCai {
    int rs = 0;
    QString zbianhao;
    QString message;
    QString mingcheng;
};

bool CanUrge(const Tdm& dm);
// `line` is the current one, and nothing for a bill without lines.
TCuiCai UrgeInfo(Tdm& dm, const TZYClass& table, const std::optional<Row>& line, LineScope scope);
Report UrgeReport(const TCuiCai& urge);
void PrintUrgeSlip(Tdm& dm, const TCuiCai& urge);

struct ReturnSlip {
    int spid = 0;
    QString spmingcheng;
    double shuliang = 0;
    QString spdanwei;
    QString table_code;
    QString table_name;
    QString waiter;
    QString reason;
};

Report ReturnReport(const ReturnSlip& slip);
// Tries every printer that the settings select before it reports those that failed.
void PrintReturnSlip(Tdm& dm, const ReturnSlip& slip);

}  // namespace mensaro
