// How deep a page nests. Qt lays out a table inside a table twice over, so that each level doubles the time a
// page takes, and reads deeply nested elements in a time that grows with the square of their depth; a small
// page from outside could hold a till for minutes. Pages beyond these depths are refused wherever they come
// in.
#pragma once

#include <QString>

namespace mensaro {

inline constexpr int kMostNestedTables = 4;
inline constexpr int kMostNestedElements = 100;
// A cell counts twice for each table around its own, as it costs. Templates hold a few dozen cells, since
// their rows repeat for the data; 2,000 cells take a second to lay out.
inline constexpr qint64 kMostTableCells = 2000;

struct PageNesting {
    int tables = 0;
    int elements = 0;
    qint64 cells = 0;
};

// As an HTML reader would nest the page: elements that need no end (`<br>`, `<img>`) and those that a new one
// of their kind ends (`<p>`, `<td>`, `<tr>`, `<li>`) do not count twice. Counts no further than just past
// the limits, in a time in proportion to the text read.
PageNesting NestingOf(const QString& html);

// Throws an error naming `file` when the page nests deeper than the limits above.
void CheckNesting(const QString& html, const QString& file);

}  // namespace mensaro
