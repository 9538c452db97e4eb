// An order at the takeaway counter. It lives in memory until it is paid.
#pragma once

#include "core/tdm.h"

namespace mensaro {

class TakeawayOrder {
public:
    explicit TakeawayOrder(Tdm& dm) : dm_(dm) {}

    // sp_id, sp_mingcheng, sp_danwei, danjia, shuliang, jine, bz, ck_id and xfriqi; one line for each dish.
    const Rows& Lines() const { return lines_; }
    double Total() const { return RoundTo(Sum(lines_, "jine")); }

    // These refuse what the stock or the day's limit cannot cover together with the other lines.
    void Add(int dish_id, double quantity, double price, int warehouse_id);
    void Change(int index, double quantity, double price);
    void SetRemark(int index, const QString& remark) { lines_[index].Set("bz", remark); }
    void Remove(int index) { lines_.removeAt(index); }

    // Writes the payment, the settled bill and its lines, and takes the stock. Then the order is empty again.
    // With `kitchen_ticket` the lines owe the kitchen their ticket until it prints. Returns the bill's id.
    int Pay(double paid, const QString& remark, bool kitchen_ticket = false);

    Report Preview() const;

private:
    void Hold(qsizetype index, Row line, double quantity, double price);
    int WriteBill(double paid, const QString& remark);

    Tdm& dm_;
    Rows lines_;
};

// Of a paid order; the id 0 gives one without data, for the designer.
Report TakeawayReceipt(Tdm& dm, int bill_id);
Report TakeawayKitchenTicket(Tdm& dm, int bill_id, int ticket_no);

// A paid order whose kitchen ticket has not printed.
struct OwedTakeawayTicket {
    int xs_id = 0;
    QString zbianhao;  // the bill's number
    QDateTime jssj;    // when it was paid
    QStringList dishes;
};
struct OwedTakeawayTickets {
    QList<OwedTakeawayTicket> today;
    // Of earlier days: a shop that ticked the ticket with no printer set may have piled them up for weeks.
    QList<OwedTakeawayTicket> earlier;

    bool IsEmpty() const { return today.isEmpty() && earlier.isEmpty(); }
};
OwedTakeawayTickets FindOwedTakeawayTickets(Tdm& dm);

// Prints the kitchen tickets that these paid orders still owe, on the whole-order printer. Throws an Error
// that names the dishes whose ticket did not print; they stay owed.
void PrintTakeawayKitchenTickets(Tdm& dm, const QList<int>& bill_ids);

}  // namespace mensaro
