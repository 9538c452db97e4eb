#include "platform/db/repeated_texts.h"

namespace mensaro {

Value RepeatedTexts::Text(int column, QByteArrayView utf8) {
    Column& last = columns_[column];
    const std::string_view bytes(utf8.data(), static_cast<size_t>(utf8.size()));
    if (last.value.IsNull() || bytes != last.utf8) {
        last.utf8.assign(bytes);
        last.value = QString::fromUtf8(utf8);
    }
    return last.value;
}

}  // namespace mensaro
