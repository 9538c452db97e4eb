/*
 * Loads and saves page templates, and fills them with a report's data. Load splits the header
 * comment with paper and copies from the HTML, and Save puts it back in the form that Load reads.
 * Fill cuts the page at its innermost table rows: a row goes through Fragment::FillAsRow, which
 * repeats or drops it, and the stretches between go through Fragment::Fill once.
 */
#include "platform/report/report_template.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/report/page_nesting.h"
#include "platform/report/placeholder.h"

namespace mensaro {
namespace {

const QStringList kPaperNames = {"A4", "A4-landscape", "58mm", "80mm"};  // in the order of Paper

// A stretch of the page, split at its placeholders once so that repeating it is cheap.
class Fragment {
public:
    explicit Fragment(const QString& html) {
        static const QRegularExpression kBrackets(R"(\[([^\[\]\n]+)\])");
        static const QRegularExpression kTag("<[^>]*>");
        qsizetype position = 0;
        for (const QRegularExpressionMatch& match : kBrackets.globalMatch(html)) {
            // texts_ stays one entry longer than placeholders_, and Fill relies on it: a [Total] c
            // gives the texts "a " and " c" around one placeholder.
            texts_.last() += html.mid(position, match.capturedStart() - position);
            // The page holds quotes as entities, while Placeholder needs plain ones around a
            // field's name.
            placeholders_ << Placeholder(match.captured(1).remove(kTag).replace("&quot;", "\""));
            // Formatting half a placeholder in the designer puts tags inside it; they go after its value.
            texts_.emplace_back();
            for (const auto& tag : kTag.globalMatch(match.captured(1))) texts_.last() += tag.captured();
            position = match.capturedEnd();
        }
        texts_.last() += html.mid(position);
    }

    const QList<Placeholder>& Placeholders() const { return placeholders_; }

    QString Fill(const Placeholder::Scope& scope) const {
        QString html = texts_.first();
        for (qsizetype i = 0; i < placeholders_.size(); ++i)
            html += Escaped(placeholders_[i].Text(scope)) + texts_[i + 1];
        return html;
    }

    // As a table row: once for each row of the dataset it names, and not at all where it has nothing to say.
    QString FillAsRow(Placeholder::Scope scope) const {
        const auto field = std::ranges::find_if(placeholders_, &Placeholder::Repeats);
        // The first dataset field sets the number of rows; fields of other datasets follow the
        // same line and are blank past their end. An empty dataset prints no row, and a row
        // without such a field is filled once.
        const qsizetype count = field == placeholders_.end() ? 1 : field->Dataset(scope.report).size();
        QString html;
        for (scope.line = 0; scope.line < count; ++scope.line) {
            const auto hides = [&](const Placeholder& placeholder) { return placeholder.HidesRow(scope); };
            if (std::ranges::none_of(placeholders_, hides)) html += Fill(scope);
        }
        return html;
    }

private:
    static QString Escaped(const QString& text) {
        // Escaping comes first, or the tags and entities put in afterwards would be escaped too.
        // Of three spaces the first two become fixed and the last stays plain, so the line can
        // still break there.
        QString html = text.toHtmlEscaped().remove('\r').replace("\n", "<br>").replace("  ", "&nbsp;&nbsp;");
        return html.startsWith(' ') ? html.replace(0, 1, "&nbsp;") : html;
    }

    QStringList texts_ = {QString()};  // one before, between and after the placeholders
    QList<Placeholder> placeholders_;
};

}  // namespace

ReportTemplate ReportTemplate::Load(const QString& path) {
    static const QRegularExpression kHeader(R"(\A<!--\s*report\s+paper=(\S+)\s+copies=([1-9]\d?)\s*-->\s*)");
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(ReadFile(path));
    const QRegularExpressionMatch header = kHeader.match(text);
    const qsizetype paper = kPaperNames.indexOf(header.captured(1));
    // A header that does not match leaves an empty paper name, which is not in the list, so it
    // fails here too. hasError means something only once the text has been decoded.
    if (utf8.hasError() || paper < 0) throw Error("报表模板已损坏或格式不对：" + path);
    CheckNesting(text, path);
    return {Paper(paper), header.captured(2).toInt(), text.mid(header.capturedEnd())};
}

void ReportTemplate::Save(const QString& path) const {
    const QString header =
        QString("<!-- report paper=%1 copies=%2 -->\n").arg(kPaperNames[int(paper)]).arg(copies);
    WriteFile(path, (header + html).toUtf8());
}

Printout ReportTemplate::Fill(const Report& report, const QDateTime& now) const {
    // Matches a row that holds no other row: around a nested table the inner rows match, and the
    // outer one is filled as plain page. The possessive quantifiers spare the backtracking over a
    // row without an end.
    static const QRegularExpression kInnermostRow(R"(<tr\b(?:[^<]++|<(?!/?tr\b))*+</tr>)",
                                                  QRegularExpression::CaseInsensitiveOption);
    const Placeholder::Scope scope{report, now};
    QString page;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& row : kInnermostRow.globalMatch(html)) {
        page += Fragment(html.mid(position, row.capturedStart() - position)).Fill(scope);
        page += Fragment(row.captured()).FillAsRow(scope);
        position = row.capturedEnd();
    }
    page += Fragment(html.mid(position)).Fill(scope);
    // program_folder stays empty, so a caller that wants pictures from files sets it.
    return {report.name, paper, copies, page};
}

QStringList ReportTemplate::Placeholders() const {
    const Fragment page(html);
    QStringList sources;
    for (const Placeholder& placeholder : page.Placeholders()) sources << "[" + placeholder.Source() + "]";
    // Sources keep formats and marks, so [Total] and [Total:0.00] are listed apart.
    sources.removeDuplicates();
    return sources;
}

}  // namespace mensaro
