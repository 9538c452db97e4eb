// One order line on its way to the kitchen.
#pragma once

#include "core/tdm.h"

namespace mensaro {

struct KitchenRow {
    // Reprints and free goods go to the main printer only, as the bare dish.
    void LeaveOutDetails() {
        dyj2 = bz = zt = cs = QString();
        bare = true;
    }

    QString zy_zbianhao;
    int zy_rs = 0;
    int sp_id = 0;
    int spfl_id = 0;
    QString spfl_mingcheng;
    bool sp_sfdb = false;
    QString sp_mingcheng;
    QString sp_danwei;
    double shuliang = 0;
    QString dyj;
    int xsc_id = 0;
    QString bz;
    QString zt;
    QString dyj2;
    QString zy_mingcheng;
    QString cs;       // the chef
    int isprint = 0;  // as read: what the kitchens still waited for then
    bool bare = false;
};
using KitchenRows = QList<KitchenRow>;

// The rows of these lines, by id. System lines and returned ones have none: there is nothing to cook.
KitchenRows KitchenRowsOf(Tdm& dm, const QList<int>& line_ids);
// Those of the bill's lines that a kitchen still waits for.
KitchenRows PendingKitchenRows(Tdm& dm, int bill_id);

// The row as templates and grids see it. The quantity is a text, and empty for 0.
Row ToRow(const KitchenRow& row);

// The waiter of the line's bill; empty when there is none.
QString WaiterOfLine(Tdm& dm, int line_id);
// Whether the list in [PrintSet] `key` of sys.ini names the category.
bool IsCategoryIgnored(const Tdm& dm, const QString& key, const QString& category);

}  // namespace mensaro
