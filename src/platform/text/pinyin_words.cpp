/*
 * Finds the longest listed word at the start of a text by a binary search among the words of each
 * length, longest first, and returns a view into the table of initials, not a copy.
 */
#include "platform/text/pinyin_words.h"

#include <algorithm>

namespace mensaro::pinyin_words {

std::string_view LongestWordAt(std::u16string_view text) {
    for (int length = std::min<int>(kLongest, static_cast<int>(text.size())); length >= 2; --length) {
        const std::u16string_view key = text.substr(0, length);
        const int begin = kStarts[length - 2];
        const auto word = [&](int index) {
            return std::u16string_view(kUnits + begin + index * length, length);
        };
        int low = 0;
        // kStarts counts characters, not words: a range of 12 holds 4 words of three.
        int high = (kStarts[length - 1] - begin) / length;
        const int count = high;
        while (low < high) {
            const int middle = (low + high) / 2;
            word(middle) < key ? low = middle + 1 : high = middle;
        }
        if (low < count && word(low) == key)
            return {kInitials + begin + low * length, static_cast<size_t>(length)};
    }
    return {};
}

}  // namespace mensaro::pinyin_words
