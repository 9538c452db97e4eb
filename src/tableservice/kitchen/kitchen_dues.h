// What each kitchen still waits for: one row of xsc_dy for every ticket of an order line that has not
// printed.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// xsc.isprint. Companion programs and the switch [PrintMain] isprint write 1; any value but 0 means that a
// kitchen still waits for the line, and the map shows its table as not printed.
namespace kitchen_due {
constexpr int kNone = 0;
constexpr int kEverything = 1;  // every ticket that the print settings ask for; it has no rows in xsc_dy
constexpr int kListed = 2;      // the tickets in xsc_dy
constexpr int kOnItsWay = 3;    // listed; the till that wrote the line prints it at the end of its visit
constexpr int kPrinting = 4;    // listed; a till has claimed the line and is printing it

// Whether another till may have the line in hand: such lines wait in the pending window's hold list.
inline bool InHand(int state) {
    return state == kOnItsWay || state == kPrinting;
}
}  // namespace kitchen_due

// xsc_dy.isprint of a kitchen ticket (a return slip's is kitchen_due::kPrinting while a till prints it).
namespace ticket_due {
// The print server had the whole ticket and never said whether it took it: the kitchen may have it.
constexpr int kMayHavePrinted = 5;
}  // namespace ticket_due

// xsc_dy.leixing
enum class KitchenTicketKind {
    WholeOrder = 1,
    PassOn = 2,
    Kitchen = 3,
    SecondKitchen = 4,
    Takeaway = 5,  // the takeaway counter's one ticket of a paid order
    // A return slip, on the printer for returns, the category's two, the pass-on and the whole-order printer.
    ReturnOwn = 6,
    ReturnKitchen = 7,
    ReturnSecondKitchen = 8,
    ReturnPassOn = 9,
    ReturnWholeOrder = 10,
};

// One ticket that one line owes.
struct Due {
    int xsc_id = 0;
    KitchenTicketKind kind = KitchenTicketKind::WholeOrder;
    int spfl_id = 0;  // whose printer takes it; 0 for the whole-order and pass-on tickets
    // A package's part owes its kitchen apart from the package, since one ticket per dish prints it on a
    // ticket of its own even in the package's category: the id of its goods, 0 for the line's own dish.
    int mx_id = 0;

    auto operator<=>(const Due&) const = default;
};
using Dues = QList<Due>;

enum class KitchenPrinters {
    All,
    MainOnly,  // reprints and free goods leave out the second printer of a category
};

// The tickets that the print settings now ask for these lines; a package also owes the kitchens of its parts.
Dues TicketsOf(Tdm& dm, const QList<int>& line_ids, KitchenPrinters printers = KitchenPrinters::All);

// In the caller's transaction: the lines owe their tickets and are in `state`; one that owes none is left as
// it is.
void OweTickets(Tdm& dm, const QList<int>& line_ids, int state,
                KitchenPrinters printers = KitchenPrinters::All);

struct Claim {
    QList<int> lines;
    Dues dues;  // what they owe
};
// Claims each line that is still in the state that the caller saw. A line that owes everything gets its
// tickets listed first. Two tills can thus never print the same line.
Claim ClaimLines(Tdm& dm, const QList<std::pair<int, int>>& lines_seen);
// In a transaction: lines that owe everything get their tickets listed, for a reprint to take some off.
void ListDues(Tdm& dm, const QList<int>& line_ids);

// Each in a transaction of its own, since it follows a ticket that has printed or failed.
void ClearDues(Tdm& dm, const Dues& printed);
// The failed tickets are owed; `may_have_printed` among them are marked so, until they print.
void AddDues(Tdm& dm, const Dues& failed, const Dues& may_have_printed = {});
// Ends a claim, or a reprint of lines that no till has in hand: a line that owes nothing is done, any other
// is pending.
void ReleaseLines(Tdm& dm, const QList<int>& line_ids, bool claimed);
// After a reprint whose printing could not all be written down: a line that no till has in hand and that
// still owes a ticket waits in the hold list, as a claimed one does, so that nobody prints it by accident.
void HoldLines(Tdm& dm, const QList<int>& line_ids);
// In the caller's transaction: the kitchens no longer wait for these lines. A returned line keeps the
// return slips that it owes, unless the line goes altogether.
enum class ReturnSlips { Keep, Forget };
void ForgetDues(Tdm& dm, const QList<int>& line_ids, ReturnSlips slips = ReturnSlips::Keep);

// The printer that takes the ticket now; "总单" and "传菜" stand for the default printer.
QString PrinterOf(Tdm& dm, const Due& due);
// For each line, the printers that still wait for it, as the cashier knows them; those that may have their
// tickets already come last, followed by kMayHavePrintedMark.
QHash<int, QString> PrintersOwed(Tdm& dm, const QList<std::pair<int, int>>& lines_seen);
inline constexpr char kMayHavePrintedMark[] = "（可能已收到）";
// Those of the lines that owe a ticket which the kitchen may have already.
QSet<int> LinesThatMayHavePrinted(Tdm& dm, const QList<int>& line_ids);
// For each package line that owes tickets only for some of its parts, the names of those parts.
QHash<int, QStringList> PartsOwed(Tdm& dm, const QList<std::pair<int, int>>& lines_seen);

// The dues of these lines as stored.
Dues DuesOf(Tdm& dm, const QList<int>& line_ids);
QList<int> LineIds(const Dues& dues);

}  // namespace mensaro
