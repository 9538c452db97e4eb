#include <freexl.h>

#include <QDataStream>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "platform/error.h"
#include "platform/files/child_process.h"
#include "platform/files/files.h"
#include "platform/files/xls.h"
#include "platform/files/xls_census.h"

namespace mensaro {
namespace {

constexpr std::chrono::seconds kLongestRead{30};

QVariant ToVariant(const FreeXL_CellValue& cell) {
    switch (cell.type) {
        case FREEXL_CELL_INT:
            return cell.value.int_value;
        case FREEXL_CELL_DOUBLE:
            return cell.value.double_value;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return QString::fromUtf8(cell.value.text_value);
        default:
            return {};
    }
}

void Check(int result) {
    if (result != FREEXL_OK) throw Error(QString("FreeXL %1").arg(result));
}

// The rows and columns that reading the sheet takes memory for: those it declares, or more if it holds more.
qint64 RowsRead(const XlsSheetCensus& sheet) {
    return std::max(sheet.declared_rows, sheet.held_rows);
}
qint64 ColumnsRead(const XlsSheetCensus& sheet) {
    return std::max(sheet.declared_columns, sheet.held_columns);
}

// Why a sheet cannot be read, or nothing when it can. Opening the workbook takes memory for every sheet as it
// declares itself, so none may declare rows below its last cell, and each must fit in `limits.cells`. A last
// column may be empty, or a sheet wholly: it then declares a cell.
QString Overreach(const XlsSheetCensus& sheet, int other_number, const SheetLimits& limits) {
    const QString which =
        other_number < 0 ? QString("工作表") : QString("第 %1 张工作表").arg(other_number + 1);
    if (sheet.declared_rows > std::max<qint64>(sheet.held_rows, 1)) {
        return QString("文件已损坏：%1声明有 %2 行 %3 列，实际只有 %4 行 %5 列")
            .arg(which)
            .arg(sheet.declared_rows)
            .arg(sheet.declared_columns)
            .arg(sheet.held_rows)
            .arg(sheet.held_columns);
    }
    if (RowsRead(sheet) * ColumnsRead(sheet) > limits.cells) {
        return QString("%1有 %2 行 %3 列，最多能读 %4 个单元格")
            .arg(which)
            .arg(RowsRead(sheet))
            .arg(ColumnsRead(sheet))
            .arg(limits.cells);
    }
    return {};
}

// Why the sheet that is to be read cannot be, or nothing when it can.
QString OverreachOfRead(const XlsSheetCensus& sheet, const SheetLimits& limits) {
    if (RowsRead(sheet) > limits.rows)
        return QString("工作表有 %1 行，最多能读 %2 行").arg(RowsRead(sheet)).arg(limits.rows);
    if (ColumnsRead(sheet) > limits.columns)
        return QString("工作表有 %1 列，最多能读 %2 列").arg(ColumnsRead(sheet)).arg(limits.columns);
    if (sheet.longest_text > limits.text_length) {
        return QString("工作表第 %1 行第 %2 列的文字有 %3 个字，一个单元格最多能读 %4 个字")
            .arg(sheet.longest_at.y() + 1)
            .arg(sheet.longest_at.x() + 1)
            .arg(sheet.longest_text)
            .arg(limits.text_length);
    }
    if (sheet.characters > limits.characters)
        return QString("工作表的文字共有 %1 个字，最多能读 %2 个字")
            .arg(sheet.characters)
            .arg(limits.characters);
    return {};
}

// Why the sheet is not read, or else its rows, each a streamed QVariantList. The end of the process closes
// the workbook.
QByteArray StreamRows(const QString& path, int sheet_index, const SheetLimits& limits,
                      const ChildReport& report) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const QByteArray file = ReadSmallFile(path, limits.bytes);
    const QList<XlsSheetCensus> sheets = CountXlsSheets(file);
    if (sheet_index < 0 || sheet_index >= sheets.size()) Check(FREEXL_BIFF_ILLEGAL_SHEET_INDEX);
    QString overreach;
    for (int i = 0; i < sheets.size() && overreach.isEmpty(); ++i) {
        overreach = Overreach(sheets[i], i == sheet_index ? -1 : i, limits);
    }
    if (overreach.isEmpty()) overreach = OverreachOfRead(sheets[sheet_index], limits);
    out << overreach;
    if (!overreach.isEmpty()) return bytes;

    const void* workbook = nullptr;
    Check(freexl_open(QFile::encodeName(path), &workbook));
    Check(freexl_select_active_worksheet(workbook, sheet_index));
    unsigned row_count = 0;
    unsigned short column_count = 0;
    Check(freexl_worksheet_dimensions(workbook, &row_count, &column_count));
    if (row_count > 65536 || column_count > 256) Check(FREEXL_CRAFTED_FILE);  // beyond what the format holds

    out << quint32(row_count);
    constexpr unsigned kRowsPerReport = 256;
    for (unsigned row = 0; row < row_count; ++row) {
        if (row % kRowsPerReport == 0) report(row, row_count);
        QVariantList cells;
        for (unsigned short column = 0; column < column_count; ++column) {
            FreeXL_CellValue cell;
            Check(freexl_get_cell_value(workbook, row, column, &cell));
            cells << ToVariant(cell);
        }
        out << cells;
    }
    report(row_count, row_count);
    return bytes;
}

}  // namespace

std::optional<Sheet> ReadXls(const QString& path, int sheet_index, const SheetLimits& limits,
                             const ReadingProgress& progress) {
    if (const qint64 size = QFileInfo(path).size(); size > limits.bytes)
        throw Refusal(
            QString("文件有 %1，最多能读 %2：%3").arg(SizeText(size), SizeText(limits.bytes), path));
    // FreeXL believes the lengths in the file, and reads past its buffers when they are damaged.
    const ChildOutcome read = RunInChildProcess(
        kLongestRead,
        [&](const ChildReport& report) { return StreamRows(path, sheet_index, limits, report); },
        [&](qint64 done, qint64 total) { return !progress || progress(done, 2 * total); });
    if (read.stopped) return std::nullopt;
    if (!read.answer) throw Error("文件已损坏或不是 xls 文件：" + path);

    QDataStream in(*read.answer);
    QString overreach;
    in >> overreach;
    if (!overreach.isEmpty()) throw Refusal(overreach + "：" + path);
    // The rows come over as the second half of the reading.
    quint32 rows = 0;
    in >> rows;
    constexpr qsizetype kRowsPerReport = 1024;
    Sheet sheet;
    sheet.reserve(rows);
    for (QVariantList cells; !in.atEnd();) {
        if (progress && sheet.size() % kRowsPerReport == 0 &&
            !progress(rows + sheet.size(), 2 * qint64(rows)))
            return std::nullopt;
        in >> cells;
        std::ranges::transform(cells, std::back_inserter(sheet.emplace_back()), Value::FromVariant);
    }
    return sheet;
}

Sheet ReadXls(const QString& path, int sheet_index) {
    return *ReadXls(path, sheet_index, {}, {});
}

}  // namespace mensaro
