// What each sheet of an .xls workbook declares and what it holds, counted without taking memory for either.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>

namespace mensaro {

struct XlsSheetCensus {
    qint64 declared_rows = 0;  // the sheet's own dimensions, which a reader takes memory for
    qint64 declared_columns = 0;
    qint64 held_rows = 0;  // up to its last cell
    qint64 held_columns = 0;
    qint64 characters = 0;  // of every text that its cells show, a shared text as often as it is shown
    qint64 longest_text = 0;
    QPoint longest_at;  // column and row, from 0
};

// Throws for a file that is damaged or no workbook, and for texts that it declares but does not hold.
QList<XlsSheetCensus> CountXlsSheets(const QByteArray& file);

}  // namespace mensaro
