// Padding, pinyin initials and the GBK encoding.
#pragma once

#include <QString>

namespace mensaro {

// Pads in front up to `width`; a longer text stays whole.
QString PadLeft(const QString& text, int width, QChar pad = '0');
// Pads in front up to `width`; a longer text is cut to it.
QString PadWide(const QString& text, int width, const QString& pad = "0");
QString ZeroPad(qint64 number, int width);

// "宫保鸡丁(大)" gives "gbjd(d)". Blanks and most punctuation give nothing.
QString ToPinyinInitials(const QString& text);
// The initials as earlier versions stored them, with each character's first reading: 鱼香茄子 gave "yxjz".
// Only for telling the initials those versions made from ones typed by hand; search wants ToPinyinInitials.
QString ToEarlierPinyinInitials(const QString& text);

QByteArray ToGbk(const QString& text);
QString FromGbk(const QByteArray& bytes);
// Reads a text file's bytes: UTF-8 when they are valid as that, else GBK.
QString DecodeText(const QByteArray& bytes);

}  // namespace mensaro
