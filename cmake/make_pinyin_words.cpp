// Turns an input method's word list into the table of pinyin_words.h, at build time.
//
// Usage: make-pinyin-words OUTPUT.cpp WORD_LIST...
//
// A word list is a dictionary of the Rime input method: a header that ends with a line "...", then a line for
// each word and reading, "word<TAB>syllables separated by blanks<TAB>weight". Words of two or more Chinese
// characters are kept, each with the initials of its most weighted reading; single characters are left to
// ICU. A word of a later list replaces the same word of an earlier one.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Reading {
    std::string initials;
    double weight = -1;
};

// UTF-8 to code points; empty for anything malformed.
std::u32string DecodeUtf8(const std::string& text) {
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) return {};
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) return {};
            c = (c << 6) | (next & 0x3F);
        }
        decoded += c;
        i += length;
    }
    return decoded;
}

// The ideographs of the basic plane, where every word of the list lies.
bool IsHan(char32_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           c == 0x3007;
}

std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(line);
    while (std::getline(stream, part, separator)) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

// The initials of "chang shou mian", or empty when a syllable is not plain pinyin.
std::string InitialsOf(const std::string& syllables) {
    std::string initials;
    for (const std::string& syllable : Split(syllables, ' ')) {
        if (syllable[0] < 'a' || syllable[0] > 'z') return {};
        initials += syllable[0];
    }
    return initials;
}

void WriteArray(std::ostream& out, const char* declaration, const std::vector<unsigned>& values) {
    out << declaration << " = {";
    for (size_t i = 0; i < values.size(); ++i) out << (i % 16 == 0 ? "\n    " : " ") << values[i] << ',';
    out << "\n};\n";
}

// Adds the words of one list, in place of those that earlier lists hold.
bool ReadList(const char* path, std::map<std::u32string, Reading>& words) {
    std::ifstream list(path);
    if (!list) return false;
    std::map<std::u32string, Reading> found;
    bool in_body = false;
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!in_body) {
            in_body = line == "...";
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = Split(line, '\t');
        if (fields.size() < 2) continue;
        const std::u32string word = DecodeUtf8(fields[0]);
        const std::string initials = InitialsOf(fields[1]);
        if (word.size() < 2 || initials.size() != word.size() || !std::ranges::all_of(word, IsHan)) continue;
        const double weight = fields.size() > 2 ? std::atof(fields[2].c_str()) : 0;
        Reading& known = found[word];
        if (weight > known.weight) known = {initials, weight};
    }
    for (auto& [word, reading] : found) words[word] = reading;
    return !found.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: make-pinyin-words OUTPUT.cpp WORD_LIST...\n";
        return 2;
    }
    std::map<std::u32string, Reading> words;
    std::string sources;
    for (int i = 2; i < argc; ++i) {
        if (!ReadList(argv[i], words)) {
            std::cerr << "no words in " << argv[i] << '\n';
            return 1;
        }
        sources += std::string(i == 2 ? "" : ", ") + argv[i];
    }

    // Grouped by length, each group sorted by its UTF-16 units, which for the basic plane is the order of the
    // map.
    size_t longest = 0;
    for (const auto& [word, reading] : words) longest = std::max(longest, word.size());
    std::vector<unsigned> units, initials, starts = {0};
    for (size_t length = 2; length <= longest; ++length) {
        for (const auto& [word, reading] : words) {
            if (word.size() != length) continue;
            units.insert(units.end(), word.begin(), word.end());
            initials.insert(initials.end(), reading.initials.begin(), reading.initials.end());
        }
        starts.push_back(static_cast<unsigned>(units.size()));
    }

    std::ofstream out(argv[1]);
    out << "// Made by make-pinyin-words from " << sources << "; do not edit.\n"
        << "#include \"platform/text/pinyin_words.h\"\n\n"
        << "namespace mensaro::pinyin_words {\n\n"
        << "extern const int kLongest = " << longest << ";\n";
    WriteArray(out, "extern const int kStarts[]", starts);
    WriteArray(out, "extern const char16_t kUnits[]", units);
    WriteArray(out, "extern const char kInitials[]", initials);
    out << "\n}  // namespace mensaro::pinyin_words\n";
    return out.good() ? 0 : 1;
}
