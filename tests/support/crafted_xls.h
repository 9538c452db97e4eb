// Workbooks made record by record, as someone who means harm could make them, to test what reading costs.
#pragma once

#include <QByteArray>
#include <QString>

namespace mensaro {

// A workbook's bytes whose sheet declares `rows` by `columns`, whatever it holds.
QByteArray WithDeclaredSize(QByteArray workbook, quint32 rows, quint16 columns);

// One sheet of `rows` by `columns` cells that all show the one shared `text`, which runs on in a continuation
// record when it is long.
QByteArray SharedTextWorkbook(const QString& text, int rows, int columns);

// One sheet of `rows` rows each of `columns` blank cells, in one record a row: a few bytes a row.
QByteArray BlankWorkbook(int rows, int columns);

}  // namespace mensaro
