/*
 * Builds workbooks byte by byte: the public functions make the shared text and cell records, and
 * Workbook puts them between the globals and the sheet's frame. WithDeclaredSize alters a finished
 * workbook instead.
 */
#include "support/crafted_xls.h"

#include <stdexcept>

#include "platform/files/xls_format.h"

namespace mensaro {
namespace {

using namespace xls;

constexpr qsizetype kLongestRecord = 8224;

// The globals with a sheet's position, its records, and the end of each.
QByteArray Workbook(const QByteArray& shared_texts, const QByteArray& cells, quint32 rows, quint16 columns) {
    const QByteArray sheet_name = Bytes().U8(1).U8(0) + QByteArray("S");
    Bytes globals = Bof(kGlobals);
    // The sheet's position has to be known before its own record is written, so the size is added
    // up beforehand: 4 bytes of header and 6 of fields before the name, and 4 for the closing
    // record. A change to the globals must be matched here.
    const qsizetype globals_size = globals.size() + 4 + 6 + sheet_name.size() + shared_texts.size() + 4;
    globals.Record(kSheet, Bytes().U32(globals_size).U16(0) + sheet_name);
    globals += shared_texts;
    globals.Record(kEof, {});
    Bytes sheet = Bof(kWorksheet);
    sheet.Record(kDimensions, Bytes().U32(0).U32(rows).U16(0).U16(columns).U16(0));
    sheet += cells;
    sheet.Record(kEof, {});
    return CompoundFile(globals + sheet);
}

}  // namespace

QByteArray WithDeclaredSize(QByteArray workbook, quint32 rows, quint16 columns) {
    // The record's type 0x0200 and its length 14, low byte first.
    const qsizetype at = workbook.indexOf(QByteArray("\x00\x02\x0E\x00", 4));
    if (at < 0) throw std::logic_error("no dimensions");
    Bytes dimensions;
    dimensions.U32(0).U32(rows).U16(0).U16(columns);
    // Only the first 12 of the 14 bytes are replaced, so the workbook keeps its length and its
    // positions stay true.
    return workbook.replace(at + 4, dimensions.size(), dimensions);
}

QByteArray SharedTextWorkbook(const QString& text, int rows, int columns) {
    const QByteArray latin = text.toLatin1();
    Bytes body = Bytes().U32(rows * columns).U32(1).U16(latin.size()).U8(0);
    // The counts, length and flag before the text take 11 bytes, which leaves 8213 characters for
    // the first record.
    const qsizetype first = std::min(latin.size(), kLongestRecord - body.size());
    Bytes shared = Bytes().Record(kSharedStrings, body + latin.left(first));
    // Each continuation repeats the flag byte and so holds 8223 characters: a text of 10,000 is
    // split into 8213 and 1787.
    for (qsizetype at = first; at < latin.size(); at += kLongestRecord - 1)
        shared.Record(kContinue, Bytes().U8(0) + latin.mid(at, kLongestRecord - 1));
    Bytes cells;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            cells.Record(kSharedLabel, Bytes().U16(row).U16(column).U16(0).U32(0));
    return Workbook(shared, cells, rows, columns);
}

QByteArray BlankWorkbook(int rows, int columns) {
    Bytes cells;
    for (int row = 0; row < rows; ++row) {
        Bytes body = Bytes().U16(row).U16(0);
        for (int column = 0; column < columns; ++column) body.U16(15);
        // The record ends with the index of its last column, which is one less than the count.
        cells.Record(kMulBlank, body.U16(columns - 1));
    }
    return Workbook({}, cells, rows, columns);
}

}  // namespace mensaro
