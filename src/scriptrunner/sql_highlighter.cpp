#include "scriptrunner/sql_highlighter.h"

#include <QRegularExpression>

namespace brevanto {
namespace {

bool IsKeyword(const QString& word) {
    static const QStringList kKeywords =
        QString(
            "add all alter analyze and as asc begin between bigint blob boolean by bytea case cast char "
            "check coalesce column commit conflict constraint count create cross "
            "default delete desc distinct do "
            "double drop else end except exists false float foreign from full group having if in index inner "
            "insert int integer intersect into is join key left like limit max min not null numeric offset "
            "on or order outer pragma precision primary "
            "real references rename replace returning right rollback "
            "select set sum table text then timestamp to transaction trigger true truncate union unique "
            "update using vacuum values varchar view when where with")
            .split(' ');
    return kKeywords.contains(word, Qt::CaseInsensitive);
}

}  // namespace

SqlHighlighter::SqlHighlighter(QTextDocument* document, const QPalette& palette)
    : QSyntaxHighlighter(document) {
    keyword_.setForeground(palette.link());
    keyword_.setFontWeight(QFont::Bold);
    literal_.setForeground(palette.linkVisited());
    comment_.setForeground(palette.placeholderText());
    comment_.setFontItalic(true);
}

void SqlHighlighter::highlightBlock(const QString& line) {
    static const QRegularExpression kToken(R"(--.*|/\*|'|"[^"]*"|\d+(\.\d+)?|\w+)",
                                           QRegularExpression::UseUnicodePropertiesOption);
    setCurrentBlockState(kNone);
    qsizetype at = previousBlockState() == kNone ? 0 : MarkSpan(line, Span(previousBlockState()), 0, 0);
    for (auto match = kToken.match(line, at); match.hasMatch(); match = kToken.match(line, at)) {
        const QString token = match.captured();
        const qsizetype start = match.capturedStart();
        at = match.capturedEnd();
        if (token == "/*" || token == "'") {
            at = MarkSpan(line, token == "'" ? kString : kComment, start, at);
        } else if (token.startsWith("--")) {
            setFormat(start, token.size(), comment_);
        } else if (token.front().isDigit()) {
            setFormat(start, token.size(), literal_);
        } else if (IsKeyword(token)) {
            setFormat(start, token.size(), keyword_);
        }
    }
}

qsizetype SqlHighlighter::MarkSpan(const QString& line, Span span, qsizetype start, qsizetype from) {
    const QString closing = span == kString ? "'" : "*/";
    const qsizetype found = line.indexOf(closing, from);
    const qsizetype end = found < 0 ? line.size() : found + closing.size();
    if (found < 0) setCurrentBlockState(span);
    setFormat(start, end - start, span == kString ? literal_ : comment_);
    return end;
}

}  // namespace brevanto
