// Counts what each sheet of a workbook holds, from the records themselves ([MS-CFB], [MS-XLS]): a reader that
// believes the sizes a file declares takes memory for them before it reads a cell.
#include "platform/files/xls_census.h"

#include <QtEndian>

#include "platform/error.h"
#include "platform/files/xls_format.h"

namespace mensaro {
namespace {

using namespace xls;

constexpr qsizetype kEntrySize = 128;
constexpr qsizetype kMiniSectorSize = 64;

[[noreturn]] void Damaged() {
    throw Error("damaged workbook");
}

// Little-endian fields of a piece of the file, each checked to lie within it.
class Fields {
public:
    // Keeps a view, not a copy: the bytes must outlive this object.
    explicit Fields(QByteArrayView bytes) : bytes_(bytes) {}

    qsizetype Size() const { return bytes_.size(); }
    QByteArrayView Part(qsizetype at, qsizetype size) const {
        // Compares with the room left after `at`, since a sum of `at` and `size` could overflow.
        if (at < 0 || size < 0 || at > bytes_.size() || size > bytes_.size() - at) Damaged();
        return bytes_.sliced(at, size);
    }
    quint8 U8(qsizetype at) const { return quint8(Part(at, 1)[0]); }
    quint16 U16(qsizetype at) const { return qFromLittleEndian<quint16>(Part(at, 2).data()); }
    quint32 U32(qsizetype at) const { return qFromLittleEndian<quint32>(Part(at, 4).data()); }

private:
    QByteArrayView bytes_;
};

// The compound file's one stream of the workbook.
QByteArray WorkbookStream(const QByteArray& file) {
    // Each step finds the next: the header leads to the allocation table, the table to the
    // directory, and the directory to the stream.
    const Fields header(file);
    if (header.U32(0) != 0xE011CFD0 || header.U32(4) != 0xE11AB1A1) Damaged();
    const int shift = header.U16(30);
    if (shift != 9 && shift != 12) Damaged();
    const qsizetype sector_size = qsizetype(1) << shift;
    // The header takes the place of a sector, of 512 bytes or of 4096.
    const qsizetype sectors = std::max<qsizetype>(0, (file.size() + sector_size - 1) / sector_size - 1);
    // Sector 0 follows the header. With sectors of 512 bytes, a file of 1,500 bytes has the ids 0
    // and 1, and id 1 starts at 1,024 with only 476 bytes; zeros fill it up, so that callers can
    // read whole sectors.
    const auto sector = [&](quint32 id) {
        if (id >= quint64(sectors)) Damaged();
        const qsizetype at = (id + 1) * sector_size;
        return Fields(file)
            .Part(at, std::min(sector_size, file.size() - at))
            .toByteArray()
            .leftJustified(sector_size, '\0');
    };

    // The allocation table, from the sectors that the header and its index sectors list.
    QList<quint32> table_sectors;
    for (quint32 i = 0; i < kLinksInHeader; ++i) table_sectors << header.U32(76 + 4 * i);
    quint32 index = header.U32(68);
    // The last four bytes of an index sector name the next one. More steps than the file has
    // sectors mean that the chain runs in a circle.
    for (qsizetype steps = 0; index < kEndOfChain; ++steps) {
        if (steps > sectors) Damaged();
        const QByteArray links = sector(index);
        for (qsizetype at = 0; at + 4 < sector_size; at += 4) table_sectors << Fields(links).U32(at);
        index = Fields(links).U32(sector_size - 4);
    }
    // The header's count can only shorten the list. Places past it hold no sector, and `sector`
    // would refuse them.
    table_sectors.resize(std::min<qsizetype>(table_sectors.size(), header.U32(44)));
    QList<quint32> table;
    for (const quint32 id : table_sectors) {
        const QByteArray links = sector(id);
        for (qsizetype at = 0; at < sector_size; at += 4) table << Fields(links).U32(at);
        if (table.size() > sectors + sector_size) break;  // links past the file's end lead nowhere
    }
    // Joins what `read` gives for each id along the links. Stopping at `most` also ends a chain
    // that runs in a circle. The result may exceed `most` by part of a sector, or fall short where
    // the chain ends early, so callers that know the size check and cut it.
    const auto chain = [&](quint32 first, const QList<quint32>& links, const auto& read, qsizetype most) {
        QByteArray bytes;
        for (quint32 id = first; id < kEndOfChain && bytes.size() < most;) {
            if (id >= links.size()) Damaged();
            bytes += read(id);
            id = links[id];
        }
        return bytes;
    };
    const auto stream = [&](quint32 first, qsizetype size) {
        const QByteArray bytes = chain(first, table, sector, size);
        if (bytes.size() < size) Damaged();
        return bytes.left(size);
    };

    const QByteArray directory = chain(header.U32(48), table, sector, file.size());
    const Fields entries(directory);
    QByteArray mini_stream;
    for (qsizetype at = 0; at + kEntrySize <= entries.Size(); at += kEntrySize) {
        // The length is in bytes and includes the closing zero: 18 for `Workbook`, which gives 18
        // / 2 - 1 = 8 characters.
        const int name_length = std::min<int>(entries.U16(at + 64), 64);
        const QString name = QString::fromUtf16(
            reinterpret_cast<const char16_t*>(entries.Part(at, 64).data()), std::max(0, name_length / 2 - 1));
        const quint8 type = entries.U8(at + 66);
        const quint32 first = entries.U32(at + 116);
        const qsizetype size = entries.U32(at + 120);
        // No stream is longer than its file, so a false size ends here before memory is spent on
        // it.
        if (size > file.size()) Damaged();
        // The root entry's stream holds the small streams. It has to come before the workbook's
        // entry, or a small workbook would find `mini_stream` empty and count as damaged.
        if (type == 5) mini_stream = stream(first, size);
        if (type != 2 || (name != "Workbook" && name != "Book")) continue;
        // From the header's threshold up, a stream has sectors of its own. A shorter one lies in
        // pieces of 64 bytes within the mini stream, and those are linked by a separate table.
        if (size >= header.U32(56)) return stream(first, size);
        QList<quint32> mini_table;
        const QByteArray mini_links = chain(header.U32(60), table, sector, file.size());
        for (qsizetype link = 0; link + 4 <= mini_links.size(); link += 4)
            mini_table << Fields(mini_links).U32(link);
        const QByteArray bytes = chain(
            first, mini_table,
            [&](quint32 id) {
                return Fields(mini_stream).Part(id * kMiniSectorSize, kMiniSectorSize).toByteArray();
            },
            size);
        if (bytes.size() < size) Damaged();
        return bytes.left(size);
    }
    Damaged();
}

// The shared texts' lengths, reading the parts of a record and its continuations as one, where the
// characters of a text that a part cuts go on after a byte of their own.
QList<qint64> SharedTextLengths(const QList<QByteArrayView>& parts) {
    int part = 0;
    qsizetype at = 0;
    const auto next_part = [&] {
        if (++part >= parts.size()) Damaged();
        at = 0;
    };
    const auto byte = [&] {
        while (at >= parts[part].size()) next_part();
        return quint8(parts[part][at++]);
    };
    const auto skip = [&](qint64 count) {
        while (count > 0) {
            while (at >= parts[part].size()) next_part();
            const qint64 taken = std::min<qint64>(count, parts[part].size() - at);
            at += taken;
            count -= taken;
        }
    };
    const auto u16 = [&] { return quint16(byte() | byte() << 8); };
    const auto u32 = [&] { return quint32(u16() | quint32(u16()) << 16); };

    skip(4);
    const quint32 declared = u32();
    QList<qint64> lengths;
    // Nothing is reserved for `declared`: each text takes at least three bytes, so a count that is
    // too high runs off the last part and throws.
    for (quint32 i = 0; i < declared; ++i) {
        const quint16 characters = u16();
        quint8 options = byte();
        // Both counts are read before the characters, because `options` is replaced when a text
        // goes on in the next part.
        const quint16 runs = options & 0x08 ? u16() : 0;
        const quint32 extra = options & 0x04 ? u32() : 0;
        for (qint64 left = characters; left > 0;) {
            if (at >= parts[part].size()) {
                next_part();
                options = byte();
            }
            // The width may change at a cut: of 10 characters of two bytes with 12 bytes left in
            // the part, 6 are taken here, and the other 4 may follow as single bytes.
            const int width = options & 0x01 ? 2 : 1;
            const qint64 taken = std::min<qint64>(left, (parts[part].size() - at) / width);
            // One byte is left for a character of two; a part must end between characters.
            if (taken == 0) Damaged();
            at += taken * width;
            left -= taken;
        }
        // Formatting runs of four bytes each and the extra data follow the characters. They cross
        // parts without a byte of their own, so a plain skip will do.
        skip(4 * qint64(runs) + extra);
        lengths << characters;
    }
    return lengths;
}

XlsSheetCensus CountSheet(const Fields& stream, qsizetype at, const QList<qint64>& shared) {
    XlsSheetCensus census;
    // Rows and columns count from 0, so a cell in row 9 makes ten held rows. Among equally long
    // texts the first keeps its place, with the column as x and the row as y.
    const auto hold = [&](quint32 row, quint32 column, qint64 characters) {
        census.held_rows = std::max<qint64>(census.held_rows, row + 1);
        census.held_columns = std::max<qint64>(census.held_columns, column + 1);
        census.characters += characters;
        if (characters > census.longest_text)
            census.longest_text = characters, census.longest_at = QPoint(int(column), int(row));
    };
    if (stream.U16(at) != kBof) Damaged();
    quint32 formula_row = 0;
    quint32 formula_column = 0;
    int depth = 0;  // a chart in the sheet has its own records, from a BOF to an EOF
    // Each record moves `next` by at least the four bytes of its type and length, so the loop ends
    // even when lengths are 0.
    for (qsizetype next = at; next + 4 <= stream.Size();) {
        const quint16 type = stream.U16(next);
        const quint16 length = stream.U16(next + 2);
        const Fields body(stream.Part(next + 4, length));
        next += 4 + length;
        switch (type) {
            case kBof:
                ++depth;
                break;
            case kEof:
                if (--depth == 0) return census;
                break;
            case kDimensions:
                // The longer form has row numbers of 32 bits, which shifts the fields after them.
                // The figures are only noted beside the counted ones; nothing is sized by them.
                census.declared_rows = length >= 14 ? body.U32(4) : body.U16(2);
                census.declared_columns = length >= 14 ? body.U16(10) : body.U16(6);
                break;
            case kSharedLabel: {
                const quint32 index = body.U32(6);
                if (index >= shared.size()) Damaged();
                // A shared text counts in full for each cell that shows it: 1,000 characters in 50
                // cells add 50,000.
                hold(body.U16(0), body.U16(2), shared[index]);
                break;
            }
            case kLabel:
            case kRichLabel:
                hold(body.U16(0), body.U16(2), body.U16(6));
                break;
            case kFormula:
                // A formula's text result comes in a later record that names no cell, so the
                // position is kept for it.
                formula_row = body.U16(0);
                formula_column = body.U16(2);
                hold(formula_row, formula_column, 0);
                break;
            case kFormulaText:
                hold(formula_row, formula_column, body.U16(0));
                break;
            case kNumber:
            case kRk:
            case kBlank:
            case kBoolOrError:
                hold(body.U16(0), body.U16(2), 0);
                break;
            case kMulRk:
            case kMulBlank:
                // The last two bytes hold the last column of the run. In a record shorter than
                // that the position is negative, which Part refuses.
                hold(body.U16(0), std::max(body.U16(2), body.U16(length - 2)), 0);
                break;
            default:
                break;
        }
    }
    Damaged();  // no end
}

}  // namespace

QList<XlsSheetCensus> CountXlsSheets(const QByteArray& file) {
    const QByteArray workbook = WorkbookStream(file);
    // `stream` and the parts taken from it are views into `workbook`, which must stay alive until
    // the sheets are counted.
    const Fields stream(workbook);
    QList<qsizetype> sheets;
    QList<qint64> shared;
    for (qsizetype at = 0; at + 4 <= stream.Size();) {
        const quint16 type = stream.U16(at);
        const quint16 length = stream.U16(at + 2);
        at += 4;
        if (type == kEof) break;
        if (type == kSheet) sheets << stream.U32(at);
        if (type == kSharedStrings) {
            QList<QByteArrayView> parts = {stream.Part(at, length)};
            // Only gathers the continuations; the outer loop still passes over them one by one and
            // ignores their type.
            for (qsizetype next = at + length; next + 4 <= stream.Size() && stream.U16(next) == kContinue;) {
                parts << stream.Part(next + 4, stream.U16(next + 2));
                next += 4 + stream.U16(next + 2);
            }
            shared = SharedTextLengths(parts);
        }
        at += length;
    }
    QList<XlsSheetCensus> census;
    // Waits until the shared texts are known, since cells refer to them by index. The results are
    // in the order of the sheet records.
    for (const qsizetype at : sheets) census << CountSheet(stream, at, shared);
    return census;
}

}  // namespace mensaro
