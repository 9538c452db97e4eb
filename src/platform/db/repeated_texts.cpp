#include "platform/db/repeated_texts.h"

namespace mensaro {

Value RepeatedTexts::Text(int column, QByteArrayView utf8) {
    Column& last = columns_[column];
    // Compared as they are, without making the text first.
    if (last.value.IsNull() || !QAnyStringView::equal(QUtf8StringView(utf8), last.text)) {
        last.text = QString::fromUtf8(utf8);
        last.value = last.text;
    }
    return last.value;
}

}  // namespace mensaro
