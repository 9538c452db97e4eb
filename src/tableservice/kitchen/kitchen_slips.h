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
    int line_id = 0;  // the returned line
    int spid = 0;
    QString spmingcheng;
    double shuliang = 0;
    QString spdanwei;
    QString table_code;
    QString table_name;
    QString waiter;
    QString reason;
    // Sent again by the cashier: slips that a till has claimed are printed too, since that till may have
    // died before they printed.
    bool resend = false;
};

Report ReturnReport(const ReturnSlip& slip);

// In the return's transaction, before `line` changes: the slip is owed to each printer that the settings
// select and that has had the dish. A kitchen still waiting for its ticket gets none: it no longer cooks it.
void OweReturnSlip(Tdm& dm, const Row& line, int returned_line_id, double quantity, const QString& reason);
// Prints the slips still owed for the returned line, trying every printer before it reports those that
// failed. Each is claimed before it prints and taken off after; those that failed stay owed, to be sent
// again, and so do those of a till that died in between.
void PrintReturnSlip(Tdm& dm, const ReturnSlip& slip);
// Claimed slips count: the till that claimed them may be dead.
bool OwesReturnSlip(Tdm& dm, int returned_line_id);
// The slip of a returned line as stored, for the cashier to send its owed slips again.
ReturnSlip ReturnSlipOf(Tdm& dm, int returned_line_id);

}  // namespace mensaro
