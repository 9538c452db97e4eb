/*
 * Turns the text between a template's brackets into a value and then into printed text. The
 * constructor splits the source into its parts once; Evaluate later looks up the value in a Scope,
 * Text formats it, and HidesRow judges the formatted result. An object keeps no report data, so
 * one can serve many rows, with scope.line choosing the row.
 */
#include "platform/report/placeholder.h"

#include <QRegularExpression>

#include "platform/text/dates.h"
#include "platform/text/numbers.h"

namespace mensaro {

Placeholder::Placeholder(const QString& source) : source_(source) {
    static const QRegularExpression kSyntax(
        R"re(^(?:(?<function>SUM|COUNT|FIRST)\()?)re"
        R"re((?:(?<dataset>\w+)\."(?<field>[^"]+)"|(?<name>.+?))(?(function)\)))re"
        R"re((?::(?<format>0|0\.0+|date|time|minute))?(?<optional>\?)?$)re");
    const QRegularExpressionMatch match = kSyntax.match(source.trimmed());
    function_ = match.captured("function");
    // COUNT takes a bare dataset: COUNT(Items) captures Items as the name, which becomes the
    // dataset here, and name_ stays empty.
    dataset_ = match.captured(function_ == "COUNT" && match.hasCaptured("name") ? "name" : "dataset");
    name_ = match.captured(dataset_.isEmpty() ? "name" : "field");
    format_ = match.captured("format");
    optional_ = match.hasCaptured("optional");
}

const Rows& Placeholder::Dataset(const Report& report) const {
    static const Rows kNone;
    for (auto dataset = report.datasets.begin(); dataset != report.datasets.end(); ++dataset) {
        if (dataset.key().compare(dataset_, Qt::CaseInsensitive) == 0) return dataset.value();
    }
    return kNone;
}

Value Placeholder::Evaluate(const Scope& scope) const {
    if (dataset_.isEmpty()) {
        if (name_ == "Date") return scope.now.date();
        if (name_ == "Time") return FormatTime(scope.now.time());
        if (name_ == "Line") return scope.line + 1;
        return scope.report.variables.Optional(name_);
    }
    const Rows& rows = Dataset(scope.report);
    if (function_ == "COUNT") return rows.size();
    if (function_ == "SUM") {
        double sum = 0;
        for (const Row& row : rows) sum += row.Optional(name_).Number();
        return sum;
    }
    // value() gives a blank Row past the end, so an empty or shorter dataset is no error here.
    return rows.value(function_ == "FIRST" ? 0 : scope.line).Optional(name_);
}

QString Placeholder::Text(const Scope& scope) const {
    const Value value = Evaluate(scope);
    if (format_.isEmpty() || value.Text().isEmpty()) return value.Text();
    if (format_.startsWith('0')) {
        const bool numeric = value.IsNumber() || ParseNumber(value.Text());
        // The digits after the point set the decimals: 0.00 gives 2, plain 0 gives none. Text that
        // is no number prints as it is.
        return numeric ? FormatFixed(value.Number(), format_.section('.', 1).size()) : value.Text();
    }
    const QDateTime time = value.Time();
    if (!time.isValid()) return value.Text();
    if (!IsSet(time)) return {};
    return time.toString(format_ == "date"   ? kDateFormat
                         : format_ == "time" ? kTimeFormat
                                             : "yyyy-MM-dd HH:mm");
}

bool Placeholder::HidesRow(const Scope& scope) const {
    if (!optional_) return false;
    const QString text = Text(scope).trimmed();
    // Tests the printed text, so an amount that the format shows as 0.00 counts as zero.
    return text.isEmpty() || ParseNumber(text) == 0.0;
}

}  // namespace mensaro
