// Writes BIFF8 records ([MS-XLS]) into the one stream of a compound file ([MS-CFB]).
#include <QtEndian>

#include "platform/files/xls.h"

namespace mensaro {
namespace {

// Little-endian fields, one after the other.
class Bytes : public QByteArray {
public:
    Bytes& U8(quint8 value) { return Put(value); }
    Bytes& U16(quint16 value) { return Put(value); }
    Bytes& U32(quint32 value) { return Put(value); }
    Bytes& F64(double value) { return Put(value); }
    Bytes& Utf16(const QString& text) {
        for (const QChar c : text) U16(c.unicode());
        return *this;
    }
    Bytes& PadTo(qsizetype multiple, char fill = '\0') {
        append((multiple - size() % multiple) % multiple, fill);
        return *this;
    }
    Bytes& Record(quint16 type, const QByteArray& body = {}) {
        U16(type).U16(body.size()).append(body);
        return *this;
    }

private:
    template <class T>
    Bytes& Put(T value) {
        char field[sizeof value];
        qToLittleEndian(value, field);
        append(field, sizeof field);
        return *this;
    }
};

enum RecordType : quint16 {
    kEof = 0x000A,
    kFont = 0x0031,
    kWindow1 = 0x003D,
    kCodePage = 0x0042,
    kDefaultColumnWidth = 0x0055,
    kSheet = 0x0085,
    kCellFormat = 0x00E0,
    kDimensions = 0x0200,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kWindow2 = 0x023E,
    kBof = 0x0809,
};

constexpr qsizetype kRowsPerSheet = 65536;
constexpr qsizetype kLongestText = 4000;  // keeps a label within one record
constexpr quint16 kPlainFormat = 15;      // the first cell format, after the fifteen style formats
constexpr quint8 kUtf16 = 1;

Bytes Bof(quint16 kind) {
    return Bytes().Record(kBof, Bytes().U16(0x0600).U16(kind).U16(0x0DBB).U16(0x07CC).U32(0).U32(6));
}

Bytes Worksheet(const Sheet& rows) {
    qsizetype width = 0;
    for (const Values& cells : rows) width = std::max(width, cells.size());
    Bytes out = Bof(0x0010);
    out.Record(kDefaultColumnWidth, Bytes().U16(16));
    out.Record(kDimensions, Bytes().U32(0).U32(rows.size()).U16(0).U16(width).U16(0));
    for (qsizetype row = 0; row < rows.size(); ++row) {
        for (qsizetype column = 0; column < rows[row].size(); ++column) {
            const Value& value = rows[row][column];
            Bytes cell = Bytes().U16(row).U16(column).U16(kPlainFormat);
            if (value.IsNumber()) {
                out.Record(kNumber, cell.F64(value.Number()));
            } else if (const QString text = value.Text().left(kLongestText); !text.isEmpty()) {
                out.Record(kLabel, cell.U16(text.size()).U8(kUtf16).Utf16(text));
            }
        }
    }
    return out.Record(kWindow2, Bytes().U16(0x04B6).U32(0).U32(64).U32(0).U32(0)).Record(kEof);
}

// The records before the sheets; they hold each sheet's position, so they need their own length.
Bytes Globals(const QList<Bytes>& sheets, quint32 own_length) {
    Bytes out = Bof(0x0005);
    out.Record(kCodePage, Bytes().U16(1200));
    out.Record(kWindow1, Bytes().U32(0).U16(16000).U16(9000).U16(0x38).U32(0).U16(1).U16(600));
    for (int i = 0; i < 4; ++i) {
        out.Record(kFont,
                   Bytes().U16(220).U16(0).U16(0x7FFF).U16(400).U16(0).U32(0).U8(2).U8(kUtf16).Utf16("宋体"));
    }
    for (int i = 0; i <= kPlainFormat; ++i) {
        const quint16 parent = i < kPlainFormat ? 0xFFF5 : 0x0001;
        out.Record(kCellFormat, Bytes().U32(0).U16(parent).U32(0x20).U32(0).U32(0).U16(0x20C0));
    }
    quint32 position = own_length;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const QString name = QString("Sheet%1").arg(i + 1);
        out.Record(kSheet, Bytes().U32(position).U16(0).U8(name.size()).U8(kUtf16).Utf16(name));
        position += sheets[i].size();
    }
    return out.Record(kEof);
}

constexpr quint32 kSectorSize = 512;
constexpr quint32 kLinksPerSector = kSectorSize / 4;
constexpr quint32 kLinksInHeader = 109;
constexpr quint32 kFree = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kTableSector = 0xFFFFFFFD;
constexpr quint32 kIndexSector = 0xFFFFFFFC;

Bytes DirectoryEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
    Bytes entry = Bytes().Utf16(name).U16(0).PadTo(64);
    entry.U16(name.isEmpty() ? 0 : 2 * (name.size() + 1)).U8(type).U8(1).U32(kFree).U32(kFree).U32(child);
    return entry.PadTo(116).U32(start).U32(size).U32(0);
}

// Sectors in order: the stream, the directory, the allocation table, and the index of the table's sectors.
QByteArray CompoundFile(Bytes stream) {
    stream.PadTo(4096);  // a shorter stream would belong in the mini stream
    const quint32 directory = stream.size() / kSectorSize;
    const quint32 first_table = directory + 1;
    quint32 tables = 0;
    quint32 indexes = 0;
    while (tables * kLinksPerSector < first_table + tables + indexes) {
        if (++tables > kLinksInHeader + indexes * (kLinksPerSector - 1)) ++indexes;
    }
    const quint32 first_index = first_table + tables;
    const auto table_sector = [&](quint32 i) { return i < tables ? first_table + i : kFree; };

    Bytes out = Bytes().U32(0xE011CFD0).U32(0xE11AB1A1).PadTo(24).U16(0x3E).U16(3).U16(0xFFFE).U16(9).U16(6);
    out.PadTo(44).U32(tables).U32(directory).U32(0).U32(4096).U32(kEndOfChain).U32(0);
    out.U32(indexes > 0 ? first_index : kEndOfChain).U32(indexes);
    for (quint32 i = 0; i < kLinksInHeader; ++i) out.U32(table_sector(i));

    out += stream;
    out += DirectoryEntry("Root Entry", 5, 1, kEndOfChain, 0);
    out += DirectoryEntry("Workbook", 2, kFree, 0, stream.size());
    out += DirectoryEntry("", 0, kFree, 0, 0).repeated(2);

    for (quint32 next = 1; next < directory; ++next) out.U32(next);
    out.U32(kEndOfChain).U32(kEndOfChain);
    for (quint32 i = 0; i < tables + indexes; ++i) out.U32(i < tables ? kTableSector : kIndexSector);
    out.PadTo(kSectorSize, '\xFF');

    for (quint32 index = 0, table = kLinksInHeader; index < indexes; ++index) {
        for (quint32 i = 1; i < kLinksPerSector; ++i) out.U32(table_sector(table++));
        out.U32(index + 1 < indexes ? first_index + index + 1 : kEndOfChain);
    }
    return out;
}

}  // namespace

QByteArray PackXls(const Sheet& rows) {
    QList<Bytes> sheets = {Worksheet(rows.mid(0, kRowsPerSheet))};
    for (qsizetype first = kRowsPerSheet; first < rows.size(); first += kRowsPerSheet - 1) {
        sheets << Worksheet(rows.first(1) + rows.mid(first, kRowsPerSheet - 1));
    }
    Bytes workbook = Globals(sheets, Globals(sheets, 0).size());
    for (const Bytes& sheet : sheets) workbook += sheet;
    return CompoundFile(workbook);
}

}  // namespace mensaro
