// Spreadsheets in the .xls format (BIFF8).
#pragma once

#include "platform/db/value.h"

namespace mensaro {

using Sheet = QList<Values>;  // rows of cells

// The bytes of a workbook. Rows past a sheet's 65,536 go on in further sheets, each under the first row
// again.
QByteArray PackXls(const Sheet& rows);

// Empty cells are NULL and dates are texts. Throws for a file that is damaged or no workbook.
Sheet ReadXls(const QString& path, int sheet_index = 0);

}  // namespace mensaro
