// Stock gains, stock losses and transfers between warehouses.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// One item in one warehouse; for a loss and a transfer, only its lots of that cost.
struct StockPlace {
    int sp_id = 0;
    int ck_id = 0;
    double jinjia = 0;
};

// The book quantity is the one that was shown when counting, so that what is sold before the count is saved
// does not become part of the difference.
struct StockCount {
    double Gain() const { return RoundTo(counted - book); }
    double Loss() const { return RoundTo(book - counted); }

    double book = 0;
    double counted = 0;
};

void RecordStockGain(Tdm& dm, const StockPlace& place, const StockCount& count);
void RecordStockLoss(Tdm& dm, const StockPlace& place, const StockCount& count);
// Refuses warehouses that are missing or the same.
void CheckTransferRoute(int from_ck_id, int to_ck_id);
// The quantity is rounded to two decimals.
void TransferStock(Tdm& dm, const StockPlace& from, int to_ck_id, double quantity);

// Both do nothing when the record is gone already.
void DeleteStockGain(Tdm& dm, int lot_id);
void DeleteStockLoss(Tdm& dm, int id);

// As it is made, it selects everything.
struct CorrectionFilter {
    std::optional<DayRange> days;
    int ck_id = 0;
    int to_ck_id = 0;  // of transfers
    QString search;
};

// These two with spmingcheng, danwei and ckmingcheng.
Rows ListStockGains(Tdm& dm, const CorrectionFilter& filter);
Rows ListStockLosses(Tdm& dm, const CorrectionFilter& filter);
// With ckmingcheng1 and ckmingcheng2.
Rows ListStockTransfers(Tdm& dm, const CorrectionFilter& filter);

}  // namespace mensaro
