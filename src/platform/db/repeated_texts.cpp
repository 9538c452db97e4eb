#include "platform/db/repeated_texts.h"

namespace mensaro {
namespace {

// Enough for the dishes, tables and staff of a shop; a column with more distinct texts (times, remarks)
// shares only a text that it repeats in the next row.
constexpr qsizetype kMostDistinct = 8192;

}  // namespace

Value RepeatedTexts::Text(int column, QByteArrayView utf8) {
    Column& seen = columns_[column];
    if (utf8 == seen.last_utf8 && !seen.last.IsNull()) return seen.last;
    if (!seen.many) {
        const auto found = seen.seen.constFind(QByteArray::fromRawData(utf8.data(), utf8.size()));
        if (found != seen.seen.cend()) {
            seen.last_utf8 = found.key();
            seen.last = found.value();
            return seen.last;
        }
    }
    seen.last_utf8 = utf8.toByteArray();
    seen.last = QString::fromUtf8(utf8);
    if (!seen.many) {
        seen.seen.insert(seen.last_utf8, seen.last);
        seen.many = seen.seen.size() >= kMostDistinct;
        if (seen.many) seen.seen.clear();
    }
    return seen.last;
}

}  // namespace mensaro
