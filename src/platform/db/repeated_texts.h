// Long results repeat their times, tables and names from one row to the next. Such a text is made once and
// shared by the rows that hold it, which saves both the time to make it and the memory to hold it.
#pragma once

#include <QByteArrayView>

#include <string>
#include <vector>

#include "platform/db/value.h"

namespace mensaro {

class RepeatedTexts {
public:
    explicit RepeatedTexts(int columns) : columns_(columns) {}

    // The text of `column` in this row, sent as UTF-8.
    Value Text(int column, QByteArrayView utf8);

private:
    struct Column {
        std::string utf8;  // as it came, which compares faster than the text made of it
        Value value;
    };

    std::vector<Column> columns_;
};

}  // namespace mensaro
