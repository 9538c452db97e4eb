// Colours the keywords, literals and comments of an SQL script.
#pragma once

#include <QPalette>
#include <QSyntaxHighlighter>

namespace brevanto {

class SqlHighlighter : public QSyntaxHighlighter {
public:
    SqlHighlighter(QTextDocument* document, const QPalette& palette);

protected:
    void highlightBlock(const QString& line) override;

private:
    // What a line may leave open for the next.
    enum Span { kNone = -1, kComment, kString };

    // Colours the span from `start` to its closing mark, sought from `from` on, and returns where it ends.
    qsizetype MarkSpan(const QString& line, Span span, qsizetype start, qsizetype from);

    QTextCharFormat keyword_;
    QTextCharFormat literal_;
    QTextCharFormat comment_;
};

}  // namespace brevanto
