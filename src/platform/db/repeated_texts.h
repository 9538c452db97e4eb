// Long results repeat their times, tables, dishes and units. Such a text is made once and shared by the rows
// that hold it, which saves both the time to make it and the memory to hold it.
#pragma once

#include <QByteArrayView>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/value.h"

namespace mensaro {

class RepeatedTexts {
public:
    explicit RepeatedTexts(int columns) : columns_(columns) {}

    // The text of `column` in this row, sent as UTF-8.
    Value Text(int column, QByteArrayView utf8);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    // The texts that a column has held, looked up while they come back often enough to be worth it: a
    // column of names or numbers that differ in every row soon stops looking.
    struct Seen {
        std::unordered_map<std::string, Value, Hash, std::equal_to<>> texts;
        int looked_up = 0;
        int found = 0;
        bool looking = true;
    };

    struct Column {
        std::string utf8;  // of the row before, as it came, which compares faster than the text made of it
        Value value;
        Seen seen;
    };

    static Value Shared(Seen& seen, std::string_view utf8);

    std::vector<Column> columns_;
};

}  // namespace mensaro
