#include "support/crafted_xls.h"

#include <QtEndian>

#include <stdexcept>

namespace mensaro {
namespace {

constexpr qsizetype kSectorSize = 512;
constexpr qsizetype kLongestRecord = 8224;

class Le : public QByteArray {
public:
    Le& U8(quint8 value) { return Put(value); }
    Le& U16(quint16 value) { return Put(value); }
    Le& U32(quint32 value) { return Put(value); }
    Le& Record(quint16 type, const QByteArray& body) {
        U16(type).U16(body.size()).append(body);
        return *this;
    }

private:
    template <class T>
    Le& Put(T value) {
        char field[sizeof value];
        qToLittleEndian(value, field);
        append(field, sizeof field);
        return *this;
    }
};

Le Bof(quint16 kind) {
    return Le().Record(0x0809, Le().U16(0x0600).U16(kind).U32(0).U32(0).U32(6));
}

// The stream in sectors from the first, then one sector of directory and the allocation table.
QByteArray CompoundFile(QByteArray stream) {
    stream.append((4096 - stream.size() % 4096) % 4096, '\0');
    const quint32 sectors = stream.size() / kSectorSize;
    quint32 tables = 1;
    while (tables * 128 < sectors + 1 + tables) ++tables;
    if (tables > 109) throw std::logic_error("too large a crafted workbook");
    Le out;
    out.U32(0xE011CFD0).U32(0xE11AB1A1).append(16, '\0');
    out.U16(0x3E).U16(3).U16(0xFFFE).U16(9).U16(6).append(10, '\0');
    out.U32(tables).U32(sectors).U32(0).U32(4096).U32(0xFFFFFFFE).U32(0).U32(0xFFFFFFFE).U32(0);
    for (quint32 i = 0; i < 109; ++i) out.U32(i < tables ? sectors + 1 + i : 0xFFFFFFFF);
    out += stream;
    const auto entry = [&](const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
        Le bytes;
        for (const QChar c : name) bytes.U16(c.unicode());
        bytes.append(64 - bytes.size(), '\0');
        bytes.U16(name.isEmpty() ? 0 : 2 * (name.size() + 1)).U8(type).U8(1).U32(0xFFFFFFFF).U32(0xFFFFFFFF);
        bytes.U32(child).append(116 - bytes.size(), '\0');
        return bytes.U32(start).U32(size).U32(0);
    };
    out += entry("Root Entry", 5, 1, 0xFFFFFFFE, 0) + entry("Workbook", 2, 0xFFFFFFFF, 0, stream.size());
    out.append(2 * 128, '\0');
    Le table;
    for (quint32 i = 0; i + 1 < sectors; ++i) table.U32(i + 1);
    table.U32(0xFFFFFFFE).U32(0xFFFFFFFE);  // the stream, the directory
    for (quint32 i = 0; i < tables; ++i) table.U32(0xFFFFFFFD);
    table.append(tables * kSectorSize - table.size(), char(0xFF));
    return out + table;
}

// The globals with a sheet's position, its records, and the end of each.
QByteArray Workbook(const QByteArray& shared_texts, const QByteArray& cells, quint32 rows, quint16 columns) {
    const QByteArray sheet_name = Le().U8(1).U8(0) + QByteArray("S");
    Le globals = Bof(0x0005);
    const qsizetype globals_size = globals.size() + 4 + 6 + sheet_name.size() + shared_texts.size() + 4;
    globals.Record(0x0085, Le().U32(globals_size).U16(0) + sheet_name);
    globals += shared_texts;
    globals.Record(0x000A, {});
    Le sheet = Bof(0x0010);
    sheet.Record(0x0200, Le().U32(0).U32(rows).U16(0).U16(columns).U16(0));
    sheet += cells;
    sheet.Record(0x000A, {});
    return CompoundFile(globals + sheet);
}

}  // namespace

QByteArray WithDeclaredSize(QByteArray workbook, quint32 rows, quint16 columns) {
    const qsizetype at = workbook.indexOf(QByteArray("\x00\x02\x0E\x00", 4));
    if (at < 0) throw std::logic_error("no dimensions");
    Le dimensions;
    dimensions.U32(0).U32(rows).U16(0).U16(columns);
    return workbook.replace(at + 4, dimensions.size(), dimensions);
}

QByteArray SharedTextWorkbook(const QString& text, int rows, int columns) {
    const QByteArray latin = text.toLatin1();
    Le body = Le().U32(rows * columns).U32(1).U16(latin.size()).U8(0);
    const qsizetype first = std::min(latin.size(), kLongestRecord - body.size());
    Le shared = Le().Record(0x00FC, body + latin.left(first));
    for (qsizetype at = first; at < latin.size(); at += kLongestRecord - 1)
        shared.Record(0x003C, Le().U8(0) + latin.mid(at, kLongestRecord - 1));
    Le cells;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            cells.Record(0x00FD, Le().U16(row).U16(column).U16(0).U32(0));
    return Workbook(shared, cells, rows, columns);
}

QByteArray BlankWorkbook(int rows, int columns) {
    Le cells;
    for (int row = 0; row < rows; ++row) {
        Le body = Le().U16(row).U16(0);
        for (int column = 0; column < columns; ++column) body.U16(15);
        cells.Record(0x00BE, body.U16(columns - 1));
    }
    return Workbook({}, cells, rows, columns);
}

}  // namespace mensaro
