#include <freexl.h>

#include <QDataStream>
#include <QFile>

#include <algorithm>

#include "platform/error.h"
#include "platform/files/child_process.h"
#include "platform/files/xls.h"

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

// The sheet's rows, each a streamed QVariantList. The end of the process closes the workbook.
QByteArray StreamRows(const QString& path, int sheet_index) {
    const void* workbook = nullptr;
    Check(freexl_open(QFile::encodeName(path), &workbook));
    Check(freexl_select_active_worksheet(workbook, sheet_index));
    unsigned row_count = 0;
    unsigned short column_count = 0;
    Check(freexl_worksheet_dimensions(workbook, &row_count, &column_count));
    if (row_count > 65536 || column_count > 256) Check(FREEXL_CRAFTED_FILE);  // beyond what the format holds

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (unsigned row = 0; row < row_count; ++row) {
        QVariantList cells;
        for (unsigned short column = 0; column < column_count; ++column) {
            FreeXL_CellValue cell;
            Check(freexl_get_cell_value(workbook, row, column, &cell));
            cells << ToVariant(cell);
        }
        out << cells;
    }
    return bytes;
}

}  // namespace

Sheet ReadXls(const QString& path, int sheet_index) {
    // FreeXL believes the lengths in the file, and reads past its buffers when they are damaged.
    const auto bytes = RunInChildProcess(kLongestRead, [&] { return StreamRows(path, sheet_index); });
    if (!bytes) throw Error("文件已损坏或不是 xls 文件：" + path);

    Sheet sheet;
    QDataStream in(*bytes);
    for (QVariantList cells; !in.atEnd();) {
        in >> cells;
        std::ranges::transform(cells, std::back_inserter(sheet.emplace_back()), Value::FromVariant);
    }
    return sheet;
}

}  // namespace mensaro
