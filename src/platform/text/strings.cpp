/*
 * Pads texts, converts to and from GBK, and reduces text to its pinyin initials. Both public
 * functions for initials run through Initials, which walks the text by code point. For a Chinese
 * character it asks the word table first, if told to, and then ICU through InitialOf, which
 * remembers its answers for each thread.
 */
#include "platform/text/strings.h"

#include <unicode/translit.h>

#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <memory>

#include "platform/error.h"
#include "platform/text/pinyin_words.h"

namespace mensaro {
namespace {

// Made on first use: it takes a tenth of a second.
const icu::Transliterator& HanToLatin() {
    // The initializer runs once, even with several threads arriving together. If it yields null,
    // that stays, and each later call throws without trying again.
    static const std::unique_ptr<const icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::Transliterator>(
            icu::Transliterator::createInstance("Han-Latin", UTRANS_FORWARD, status));
    }();
    if (!transliterator) throw Error("无法加载拼音数据");
    return *transliterator;
}

// The first letter of ICU's reading, or nothing where that does not begin with a to z. For 安 the
// reading is "ān": ā splits into a and its mark, and "a" is left. Empty answers are remembered
// too.
QString InitialOf(char32_t han) {
    // ICU takes some microseconds for each character, which the refresh of 50,000 stored names feels.
    thread_local QHash<char32_t, QString> known;
    if (const auto found = known.constFind(han); found != known.cend()) return *found;
    icu::UnicodeString syllable(static_cast<UChar32>(han));
    HanToLatin().transliterate(syllable);
    // Decomposing parts a leading vowel from its tone mark.
    const QChar first = QString(QChar(syllable.charAt(0))).normalized(QString::NormalizationForm_D).at(0);
    return known[han] = first >= 'a' && first <= 'z' ? QString(first) : QString();
}

bool IsAsciiLetterOrDigit(char32_t c) {
    // isLetterOrNumber is also true of Chinese characters, hence the bound.
    return c < 0x80 && QChar::isLetterOrNumber(c);
}

// `by_words` takes a character's reading from the word it stands in where the word table knows it.
QString Initials(const QString& text, bool by_words) {
    constexpr std::u32string_view kKeptMarks = U"!#$%&()*+-.:<>?@[]^\"";
    constexpr std::u32string_view kBrackets = U"()[]";
    constexpr char32_t kFullWidthOffset = U'Ａ' - U'A';

    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
    QString initials;
    for (qsizetype i = 0; i < text.size();) {
        char32_t c = text[i].unicode();
        qsizetype length = 1;
        if (by_words && QChar::script(c) == QChar::Script_Han) {
            // A word of the list tells a character of several readings; ICU knows only its first.
            if (const std::string_view word = pinyin_words::LongestWordAt(units.substr(i)); !word.empty()) {
                // The table holds one letter for each character, so the length of the initials is
                // also the number of characters to skip.
                initials += QLatin1StringView(word.data(), static_cast<qsizetype>(word.size()));
                i += static_cast<qsizetype>(word.size());
                continue;
            }
        } else if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        i += length;

        // （ is U+FF08, and less 0xFEE0 that is 0x28, "(". For a smaller `c` the unsigned
        // subtraction wraps to a huge value, which matches neither test below. Other full-width
        // marks, such as ！, are not in kBrackets and give nothing.
        const char32_t narrow = c - kFullWidthOffset;
        if (IsAsciiLetterOrDigit(c) || kKeptMarks.find(c) != kKeptMarks.npos) {
            initials += QChar(c);
        } else if (IsAsciiLetterOrDigit(narrow) || kBrackets.find(narrow) != kBrackets.npos) {
            initials += QChar(narrow);
        } else if (QChar::script(c) == QChar::Script_Han) {
            initials += InitialOf(c);
        }
    }
    return initials;
}

}  // namespace

QString PadLeft(const QString& text, int width, QChar pad) {
    return text.rightJustified(width, pad);
}

QString PadWide(const QString& text, int width, const QString& pad) {
    // The cut keeps the left end: "12345" at width 3 gives "123". An empty pad could not lengthen
    // the text, so the loop below does not run for it.
    QString padded = text.left(width);
    while (padded.size() < width && !pad.isEmpty()) padded.prepend(pad);
    return padded;
}

// 7 at width 2 gives "07", and 123 stays "123".
QString ZeroPad(qint64 number, int width) {
    return PadLeft(QString::number(number), width);
}

QString ToPinyinInitials(const QString& text) {
    return Initials(text, true);
}

QString ToEarlierPinyinInitials(const QString& text) {
    return Initials(text, false);
}

QByteArray ToGbk(const QString& text) {
    return QStringEncoder("GBK")(text);
}

QString FromGbk(const QByteArray& bytes) {
    return QStringDecoder("GBK")(bytes);
}

QString DecodeText(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end of the bytes an error. Otherwise it would be
    // held back for a next call, and the bytes would pass as UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? FromGbk(bytes) : text;
}

}  // namespace mensaro
