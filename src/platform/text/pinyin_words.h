// Words with the initials of their readings, which tell how a character of several readings reads in a word:
// 长 gives c in 长寿面 and 茄 gives q in 番茄, where ICU alone gives z and j. The table is made at build time
// from the word list of Debian's rime-data-pinyin-simp and built into the program.
#pragma once

#include <string_view>

namespace mensaro::pinyin_words {

// The initials of the longest word at the start of `text`, a letter for each character; empty when no word
// of two or more characters starts there.
std::string_view LongestWordAt(std::u16string_view text);

// The table. The words of n characters are sorted and lie back to back from kUnits[kStarts[n - 2]] to
// kUnits[kStarts[n - 1]]; kInitials holds the initial of each of their characters at the same place.
extern const int kLongest;
extern const int kStarts[];
extern const char16_t kUnits[];
extern const char kInitials[];

}  // namespace mensaro::pinyin_words
