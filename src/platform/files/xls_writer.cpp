// Writes BIFF8 records ([MS-XLS]) into the one stream of a compound file ([MS-CFB]).
#include "platform/files/xls.h"
#include "platform/files/xls_format.h"

namespace mensaro {
namespace {

using namespace xls;

constexpr qsizetype kRowsPerSheet = 65536;
constexpr qsizetype kLongestText = 4000;  // keeps a label within one record
constexpr quint16 kPlainFormat = 15;      // the first cell format, after the fifteen style formats
constexpr quint8 kUtf16 = 1;

// Empty values write no cell, yet they count towards the width, which is the length of the longest
// row.
Bytes Worksheet(const Sheet& rows) {
    qsizetype width = 0;
    for (const Values& cells : rows) width = std::max(width, cells.size());
    Bytes out = Bof(kWorksheet);
    out.Record(kDefaultColumnWidth, Bytes().U16(16));
    out.Record(kDimensions, Bytes().U32(0).U32(rows.size()).U16(0).U16(width).U16(0));
    for (qsizetype row = 0; row < rows.size(); ++row) {
        for (qsizetype column = 0; column < rows[row].size(); ++column) {
            const Value& value = rows[row][column];
            Bytes cell = Bytes().U16(row).U16(column).U16(kPlainFormat);
            if (value.IsNumber()) {
                out.Record(kNumber, cell.F64(value.Number()));
            } else if (const QString text = value.Text().left(kLongestText); !text.isEmpty()) {
                // The body takes 9 bytes and 2 for each character, at most 8009, within the 8224
                // that a BIFF8 record may hold.
                out.Record(kLabel, cell.U16(text.size()).U8(kUtf16).Utf16(text));
            }
        }
    }
    return out.Record(kWindow2, Bytes().U16(0x04B6).U32(0).U32(64).U32(0).U32(0)).Record(kEof);
}

// The records before the sheets; they hold each sheet's position, so they need their own length.
Bytes Globals(const QList<Bytes>& sheets, quint32 own_length) {
    Bytes out = Bof(kGlobals);
    out.Record(kCodePage, Bytes().U16(1200));
    out.Record(kWindow1, Bytes().U32(0).U16(16000).U16(9000).U16(0x38).U32(0).U16(1).U16(600));
    for (int i = 0; i < 4; ++i) {
        out.Record(kFont,
                   Bytes().U16(220).U16(0).U16(0x7FFF).U16(400).U16(0).U32(0).U8(2).U8(kUtf16).Utf16("宋体"));
    }
    // Cells refer to a format by its index, so the plain one has to come last, at 15, after the
    // styles at 0 to 14.
    for (int i = 0; i <= kPlainFormat; ++i) {
        const quint16 parent = i < kPlainFormat ? 0xFFF5 : 0x0001;
        out.Record(kCellFormat, Bytes().U32(0).U16(parent).U32(0x20).U32(0).U32(0).U16(0x20C0));
    }
    // The sheets follow the globals without a gap, in list order. With an own_length of 1000 and a
    // first sheet of 300 bytes, the second sheet is at 1300.
    quint32 position = own_length;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const QString name = QString("Sheet%1").arg(i + 1);
        out.Record(kSheet, Bytes().U32(position).U16(0).U8(name.size()).U8(kUtf16).Utf16(name));
        position += sheets[i].size();
    }
    return out.Record(kEof);
}

}  // namespace

QByteArray PackXls(const Sheet& rows) {
    // Each later sheet repeats the first row: 70000 rows give a full sheet of 65536 and one of
    // 4465, the repeated row and the remaining 4464. No rows still give one empty sheet.
    QList<Bytes> sheets = {Worksheet(rows.mid(0, kRowsPerSheet))};
    for (qsizetype first = kRowsPerSheet; first < rows.size(); first += kRowsPerSheet - 1) {
        sheets << Worksheet(rows.first(1) + rows.mid(first, kRowsPerSheet - 1));
    }
    // The inner call only measures. Position fields have a fixed width, so the length is the same
    // whatever positions they hold.
    Bytes workbook = Globals(sheets, Globals(sheets, 0).size());
    for (const Bytes& sheet : sheets) workbook += sheet;
    return CompoundFile(workbook);
}

}  // namespace mensaro
