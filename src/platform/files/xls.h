// Spreadsheets in the .xls format (BIFF8).
#pragma once

#include <functional>
#include <optional>

#include "platform/db/value.h"

namespace mensaro {

using Sheet = QList<Values>;  // rows of cells

// The bytes of a workbook. Rows past a sheet's 65,536 go on in further sheets, each under the first row
// again.
QByteArray PackXls(const Sheet& rows);

// The most that reading one sheet may take, so that a small file cannot cost much more than it holds. A
// shared text counts as often as cells show it.
struct SheetLimits {
    qint64 bytes = 512LL << 20;  // of the file
    qint64 rows = 65536;
    qint64 columns = 256;
    qint64 cells = 4'000'000;  // rows times columns
    qint64 text_length = 32767;
    qint64 characters = 64'000'000;
};

// Told how many of how many steps are done, two for each row; false stops the reading.
using ReadingProgress = std::function<bool(qint64 done, qint64 total)>;

// Empty cells are NULL and dates are texts. Throws for a file that is damaged or no workbook, and refuses one
// whose sheet declares more than it holds or is beyond `limits`. Nothing when `progress` stopped it.
std::optional<Sheet> ReadXls(const QString& path, int sheet_index, const SheetLimits& limits,
                             const ReadingProgress& progress);
Sheet ReadXls(const QString& path, int sheet_index = 0);

}  // namespace mensaro
