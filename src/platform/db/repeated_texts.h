// Long results repeat their names, units and times from row to row. Each distinct text of a column is made
// once and shared by the rows that hold it, which saves both the time to make it and the memory to hold it.
#pragma once

#include <QByteArray>
#include <QHash>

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
        QHash<QByteArray, Value> seen;  // until it holds too many, for a column of texts that seldom repeat
        QByteArray last_utf8;
        Value last;
        bool many = false;
    };

    std::vector<Column> columns_;
};

}  // namespace mensaro
