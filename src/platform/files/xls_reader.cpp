#include <freexl.h>

#include <QFile>
#include <QScopeGuard>

#include "platform/error.h"
#include "platform/files/xls.h"

namespace mensaro {
namespace {

Value ToValue(const FreeXL_CellValue& cell) {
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
            return cell.value.text_value;
        default:
            return {};
    }
}

}  // namespace

Sheet ReadXls(const QString& path, int sheet_index) {
    const auto check = [&](int result) {
        if (result != FREEXL_OK) throw Error("文件已损坏或不是 xls 文件：" + path);
    };
    const void* workbook = nullptr;
    const auto close = qScopeGuard([&] {
        if (workbook) freexl_close(workbook);
    });
    check(freexl_open(QFile::encodeName(path), &workbook));
    check(freexl_select_active_worksheet(workbook, sheet_index));
    unsigned row_count = 0;
    unsigned short column_count = 0;
    check(freexl_worksheet_dimensions(workbook, &row_count, &column_count));
    if (row_count > 65536 || column_count > 256) check(FREEXL_CRAFTED_FILE);  // beyond what the format holds

    Sheet sheet;
    for (unsigned row = 0; row < row_count; ++row) {
        Values& cells = sheet.emplace_back();
        for (unsigned short column = 0; column < column_count; ++column) {
            FreeXL_CellValue cell;
            check(freexl_get_cell_value(workbook, row, column, &cell));
            cells << ToValue(cell);
        }
    }
    return sheet;
}

}  // namespace mensaro
