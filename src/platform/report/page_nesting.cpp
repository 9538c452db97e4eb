/*
 * Measures how deeply a page nests its elements and tables, in one scan that builds no document
 * tree. Start tags push their name on a stack, end tags and following siblings cut it back, and
 * the deepest state seen is kept. The scan stops once a limit is passed, so a result beyond a
 * limit says only that it was passed, not by how much. CheckNesting turns such a result into an
 * error.
 */
#include "platform/report/page_nesting.h"

#include <QSet>
#include <QStringList>

#include "platform/error.h"

namespace mensaro {
namespace {

const QSet<QString> kWithoutEnd = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                   "input", "link", "meta", "param", "source", "track", "wbr"};
// Ended by the next one of their kind in the same table, or outside any table.
const QSet<QString> kEndedBySibling = {"p", "li", "dt", "dd", "option", "tr", "td", "th"};
// Their content is no markup.
const QSet<QString> kRawText = {"style", "script"};

// A name ends at any other character, so "my-tag" reads as "my", in its start and end tag alike.
bool IsNameCharacter(QChar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Reads the page's tags one after the other, keeping the open ones.
class Nesting {
public:
    explicit Nesting(const QString& html) : html_(html) {}

    PageNesting Measure() {
        // Each branch has to move at_ forward, or the same "<" would be found again without end.
        for (at_ = html_.indexOf('<'); at_ >= 0 && at_ + 1 < html_.size() && !Beyond();
             at_ = html_.indexOf('<', at_)) {
            const QChar next = html_[at_ + 1];
            // Comments are tested before other "<!" tags because they may hold ">".
            if (html_.mid(at_, 4) == "<!--") {
                at_ = End("-->", at_ + 4);
            } else if (next == '!' || next == '?') {
                at_ = End(">", at_ + 2);
            } else if (next == '/') {
                Close(NameAt(at_ + 2));
                at_ = End(">", at_ + 2);
            } else if (IsNameCharacter(next)) {
                OpenTag();
            } else {
                // A "<" that starts no tag, as in "a < b", is plain text.
                ++at_;
            }
        }
        return deepest_;
    }

private:
    // Deeper than that counts no more.
    bool Beyond() const {
        return deepest_.tables > kMostNestedTables || deepest_.elements > kMostNestedElements ||
               deepest_.cells > kMostTableCells;
    }

    // Past the first `ending` from `from`, or the end of the text.
    qsizetype End(const QString& ending, qsizetype from) const {
        const qsizetype found = html_.indexOf(ending, from);
        return found < 0 ? html_.size() : found + ending.size();
    }

    QString NameAt(qsizetype from) const {
        qsizetype end = from;
        while (end < html_.size() && IsNameCharacter(html_[end])) ++end;
        return html_.mid(from, end - from).toLower();
    }

    void OpenTag() {
        const QString name = NameAt(at_ + 1);
        // Quoted values may hold ">".
        qsizetype end = at_ + 1 + name.size();
        // A null quote means outside any quoted value. A quote that is never closed runs to the
        // end of the text and ends the scan.
        QChar quote;
        for (; end < html_.size(); ++end) {
            const QChar c = html_[end];
            if (!quote.isNull()) {
                if (c == quote) quote = QChar();
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            }
        }
        const bool closes_itself = end < html_.size() && html_[end - 1] == '/';
        at_ = std::min(end + 1, html_.size());
        if (closes_itself || kWithoutEnd.contains(name)) return;
        if (kRawText.contains(name)) {
            at_ = End("</", at_);  // its end tag is read next
            // End stops past the "</", so two steps back put at_ on its "<".
            if (at_ < html_.size()) at_ -= 2;
        }
        // The sibling has to be closed before the push, or a list of 100 items would count as 100
        // levels.
        if (kEndedBySibling.contains(name)) EndSibling(name);
        open_ << name;
        if (name == "table") ++tables_;
        // A cell's weight doubles with each table around it: one cell holding a table of three
        // cells gives 1 + 3 * 2 = 7.
        if ((name == "td" || name == "th") && tables_ > 0)
            deepest_.cells += qint64(1) << std::min(tables_ - 1, 30);
        deepest_.elements = std::max<int>(deepest_.elements, open_.size());
        deepest_.tables = std::max(deepest_.tables, tables_);
    }

    void EndSibling(const QString& name) {
        const bool is_cell = name == "td" || name == "th";
        // The search stops at the innermost open table. With table, tr, td, table, tr, td open, a
        // new "tr" closes only the last two, and the outer cell stays open.
        for (qsizetype i = open_.size() - 1; i >= 0 && open_[i] != "table"; --i) {
            if (open_[i] == name || (is_cell && (open_[i] == "td" || open_[i] == "th")) ||
                (name == "tr" && open_[i] == "tr")) {
                CloseFrom(i);
                return;
            }
        }
    }

    // An end tag closes what is open since its element; one that matches nothing is passed over.
    void Close(const QString& name) {
        // The innermost match counts: in "<b><i></b>" the end tag closes both elements.
        const qsizetype i = open_.lastIndexOf(name);
        if (i >= 0) CloseFrom(i);
    }

    void CloseFrom(qsizetype i) {
        // Keeps tables_ equal to the number of "table" names in open_, which shrinks nowhere else.
        for (qsizetype j = i; j < open_.size(); ++j)
            if (open_[j] == "table") --tables_;
        open_.resize(i);
    }

    // Only a reference, so the text must outlive the object.
    const QString& html_;
    qsizetype at_ = 0;
    QStringList open_;
    int tables_ = 0;
    PageNesting deepest_;
};

}  // namespace

PageNesting NestingOf(const QString& html) {
    return Nesting(html).Measure();
}

void CheckNesting(const QString& html, const QString& file) {
    const PageNesting nesting = NestingOf(html);
    // A page exactly at a limit passes. When several are exceeded, the first in this order is
    // reported.
    if (nesting.tables > kMostNestedTables)
        throw Error(QString("报表模板中表格套表格超过 %1 层，打印会非常慢，不能使用：%2")
                        .arg(kMostNestedTables)
                        .arg(file));
    if (nesting.elements > kMostNestedElements)
        throw Error(QString("报表模板的层次超过 %1 层，打印会非常慢，不能使用：%2")
                        .arg(kMostNestedElements)
                        .arg(file));
    if (nesting.cells > kMostTableCells)
        throw Error("报表模板中的表格格子太多，打印会非常慢，不能使用：" + file);
}

}  // namespace mensaro
