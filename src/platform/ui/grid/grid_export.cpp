// The part of DataGrid that writes it to a file.
#include <QFileInfo>
#include <QHeaderView>

#include "platform/files/xls.h"
#include "platform/text/numbers.h"
#include "platform/ui/data_grid.h"

namespace mensaro {
namespace {

QByteArray AsText(const Sheet& sheet) {
    QString text(QChar::ByteOrderMark);  // tells spreadsheet programs that it is UTF-8
    for (const Values& cells : sheet) {
        QStringList line;
        for (const Value& cell : cells) line << cell.Text().simplified();
        text += line.join('\t') + "\r\n";
    }
    return text.toUtf8();
}

QByteArray AsHtml(const Sheet& sheet) {
    QString html =
        "<!DOCTYPE html>\n<meta charset=\"utf-8\">\n<table border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"4\">\n";
    for (qsizetype line = 0; line < sheet.size(); ++line) {
        html += "<tr>";
        for (const Value& cell : sheet[line])
            html += QString(line == 0 ? "<th>%1</th>" : "<td>%1</td>").arg(cell.Text().toHtmlEscaped());
        html += "</tr>\n";
    }
    return (html + "</table>\n").toUtf8();
}

}  // namespace

void DataGrid::Export(const QString& path) const {
    const QString format = QFileInfo(path).suffix().toLower();
    const auto cell = [&](const Column& column, const Value& value) -> Value {
        if (format != "xls" || !column.IsNumeric() || !value.IsNumber()) return column.Format(value);
        return RoundTo(value.Number(), column.kind == Column::Kind::Money ? 2 : 4);
    };

    const bool has_footer = !footer_->isHidden();
    Sheet sheet(1 + model_->rowCount() + has_footer);
    for (int position = 0; position < AllColumns().size(); ++position) {
        const int section = view_->horizontalHeader()->logicalIndex(position);
        if (view_->isColumnHidden(section)) continue;
        const Column& column = AllColumns()[section];
        sheet.first() << QString(column.title).replace('|', '-');
        for (int line = 0; line < model_->rowCount(); ++line)
            sheet[line + 1] << cell(column, column.ValueIn(model_->RowAt(line)));
        const Value& total = model_->Totals()[section];
        if (has_footer) sheet.last() << (total.IsNumber() ? cell(column, total) : total);
    }
    WriteFile(path, format == "xls" ? PackXls(sheet) : format == "txt" ? AsText(sheet) : AsHtml(sheet));
}

}  // namespace mensaro
