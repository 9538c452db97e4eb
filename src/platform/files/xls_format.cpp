/*
 * Builds the compound file in memory, front to back. The sector numbers are worked out first, then
 * the header, stream, directory, table and index are appended in that same order. Sector 0 begins
 * after the 512-byte header, so the directory's number equals the stream's length in sectors.
 */
#include "platform/files/xls_format.h"

namespace mensaro::xls {
namespace {

constexpr quint32 kSectorSize = 512;
constexpr quint32 kLinksPerSector = kSectorSize / 4;

Bytes DirectoryEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
    // PadTo fills up to a multiple, so even an empty name needs its terminating zero: without it
    // the 64-byte name field would be left out.
    Bytes entry = Bytes().Utf16(name).U16(0).PadTo(64);
    entry.U16(name.isEmpty() ? 0 : 2 * (name.size() + 1)).U8(type).U8(1).U32(kFree).U32(kFree).U32(child);
    return entry.PadTo(116).U32(start).U32(size).U32(0);
}

}  // namespace

Bytes Bof(quint16 kind) {
    return Bytes().Record(kBof, Bytes().U16(0x0600).U16(kind).U16(0x0DBB).U16(0x07CC).U32(0).U32(6));
}

// Sectors in order: the stream, the directory, the allocation table, and the index of the table's sectors.
QByteArray CompoundFile(const QByteArray& workbook) {
    Bytes stream;
    stream.append(workbook);
    stream.PadTo(4096);  // a shorter stream would belong in the mini stream
    const quint32 directory = stream.size() / kSectorSize;
    const quint32 first_table = directory + 1;
    quint32 tables = 0;
    quint32 indexes = 0;
    // The table links its own sectors and the index's too, so adding one can call for another.
    // With a 4096-byte stream, first_table is 9 and one table sector covers all 10 links.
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

    // Each index sector names up to 127 table sectors beyond the header's 109; its last link leads
    // to the next index sector.
    for (quint32 index = 0, table = kLinksInHeader; index < indexes; ++index) {
        for (quint32 i = 1; i < kLinksPerSector; ++i) out.U32(table_sector(table++));
        out.U32(index + 1 < indexes ? first_index + index + 1 : kEndOfChain);
    }
    return out;
}

}  // namespace mensaro::xls
