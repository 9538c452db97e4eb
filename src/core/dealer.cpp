/*
 * Reads dealer details from softini.ini and descrambles them with the key from sys.ini.
 */
#include "core/dealer.h"

#include <QRegularExpression>

#include "platform/text/strings.h"

namespace mensaro {

QString ReadOEMInfo(const Tdm& dm, const QString& key) {
    const QString scrambled = IniFile(dm.Path("softini.ini")).ReadString("公司信息", key);
    const QString value = DecodeOEMString(scrambled, dm.ini.ReadString("OEM", "key"));
    return value.isEmpty() && key == dealer::kProgram ? "餐饮行业管理系统" : value;
}

QString DecodeOEMString(const QString& scrambled, const QString& key) {
    static const QRegularExpression kLeadingPairs("^([0-9A-Fa-f]{2})*");
    const QByteArray pairs = QByteArray::fromHex(kLeadingPairs.match(scrambled).captured().toLatin1());
    const QByteArray key_bytes = key.isEmpty() ? "canyin" : ToGbk(key);
    QByteArray plain;
    // Each byte is the seed for the next, so the first yields no text and a single pair decodes to
    // nothing.
    for (qsizetype i = 1; i < pairs.size(); ++i) {
        const int seed = uchar(pairs[i - 1]);
        const int mixed = uchar(pairs[i] ^ key_bytes[(i - 1) % key_bytes.size()]);
        // Seed 16 and mixed 48 give 32; seed 48 and mixed 16 give -32 + 255 = 223.
        plain += char(seed < mixed ? mixed - seed : mixed - seed + 255);
    }
    return FromGbk(plain);
}

}  // namespace mensaro
