// The building blocks of a workbook file: little-endian fields, BIFF8 records ([MS-XLS]) and the compound
// file
// ([MS-CFB]) that holds their stream. The writer uses them, the census reads by the same numbers.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace mensaro::xls {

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

enum Record : quint16 {
    kFormula = 0x0006,
    kEof = 0x000A,
    kFont = 0x0031,
    kContinue = 0x003C,
    kWindow1 = 0x003D,
    kCodePage = 0x0042,
    kDefaultColumnWidth = 0x0055,
    kSheet = 0x0085,
    kMulRk = 0x00BD,
    kMulBlank = 0x00BE,
    kRichLabel = 0x00D6,
    kCellFormat = 0x00E0,
    kSharedStrings = 0x00FC,
    kSharedLabel = 0x00FD,
    kDimensions = 0x0200,
    kBlank = 0x0201,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolOrError = 0x0205,
    kFormulaText = 0x0207,
    kWindow2 = 0x023E,
    kRk = 0x027E,
    kBof = 0x0809,
};

// The kinds of a stream's substreams, in their first record.
constexpr quint16 kGlobals = 0x0005;
constexpr quint16 kWorksheet = 0x0010;

// A compound file's sector links.
constexpr quint32 kLinksInHeader = 109;
constexpr quint32 kFree = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kTableSector = 0xFFFFFFFD;
constexpr quint32 kIndexSector = 0xFFFFFFFC;

// The first record of a substream of this kind.
Bytes Bof(quint16 kind);
// A compound file whose one stream, "Workbook", is `stream`.
QByteArray CompoundFile(const QByteArray& stream);

}  // namespace mensaro::xls
