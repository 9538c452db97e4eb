// Stock documents as the lists and the printouts show them.
#pragma once

#include "stock/documents/document_kinds.h"

namespace mensaro {

// An id of 0 and an empty text select everything.
struct DocumentFilter {
    DayRange days;
    int partner_id = 0;
    int yg_id = 0;
    QString leixing;
    // These two narrow the lines only.
    int ck_id = 0;
    QString search;
};

// The headers with `leixing`, the partner's ghsmc, ghsdz and ghsdh, and the employee's ygmc.
Rows ListStockDocuments(Tdm& dm, const Trade& trade, const DocumentFilter& filter);
// The lines with `leixing`, the item's mingcheng, danwei and pinyin, ghsmc, ygmc and, for goods, ckmc.
Rows ListStockDocumentLines(Tdm& dm, const Trade& trade, const DocumentFilter& filter);
// Quantity and amount by ghsmc, leixing and mingcheng.
Rows SummariseStockDocuments(Tdm& dm, const Trade& trade, const DocumentFilter& filter);

// As stored, with spmc, spdw and, for goods, ckmc.
Rows LinesOfStockDocument(Tdm& dm, const DocumentKind& kind, int id);
// The document's own printout. With the id 0 it is empty, for the designer.
Report StockDocumentReport(Tdm& dm, const DocumentKind& kind, int id);

}  // namespace mensaro
