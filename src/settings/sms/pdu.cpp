#include "settings/sms/pdu.h"

#include <QRegularExpression>

#include "platform/error.h"

namespace mensaro {
namespace {

constexpr int kUnitsInOneMessage = 70;
constexpr int kUnitsInAPart = 67;
constexpr int kMostParts = 255;

// In the first octet.
constexpr int kTypeBits = 0x03;
constexpr int kDeliver = 0x00;
constexpr int kStatusReport = 0x02;
constexpr int kSubmitWithReport = 0x31;
constexpr int kHasHeader = 0x40;

constexpr int kTypeOfNumber = 0x70;
constexpr int kAlphanumeric = 0x50;
constexpr int kTimeStampOctets = 7;
constexpr char kMalformed[] = "短信数据格式不正确";

QByteArray Octet(int value) {
    return QByteArray(1, char(value));
}

QByteArray SwapPairs(QByteArray digits) {
    for (qsizetype i = 0; i + 1 < digits.size(); i += 2) std::swap(digits[i], digits[i + 1]);
    return digits;
}

QStringList SplitIntoParts(const QString& text) {
    if (text.size() <= kUnitsInOneMessage) return {text};
    QStringList parts;
    for (qsizetype at = 0; at < text.size(); at += parts.last().size()) {
        parts << text.mid(at, kUnitsInAPart);
        if (parts.last().size() == kUnitsInAPart && parts.last().back().isHighSurrogate())
            parts.last().chop(1);
    }
    if (parts.size() > kMostParts) throw Refusal("发送内容太长");
    return parts;
}

QByteArray ToUcs2(const QString& text) {
    QByteArray octets;
    for (const QChar unit : text) octets += Octet(unit.row()) + Octet(unit.cell());
    return octets;
}

QString FromUcs2(const QByteArray& octets) {
    QString text;
    if (octets.size() % 2 != 0) return text;
    for (qsizetype i = 0; i < octets.size(); i += 2) text += QChar(uchar(octets[i + 1]), uchar(octets[i]));
    return text;
}

enum class Alphabet { SevenBit, EightBit, Ucs2, Unknown };

// By the coding groups of the data coding scheme; a message class or waiting indication does not change it.
Alphabet AlphabetOf(int scheme) {
    constexpr Alphabet kGeneral[] = {Alphabet::SevenBit, Alphabet::EightBit, Alphabet::Ucs2,
                                     Alphabet::Unknown};
    constexpr int kFirstSpecialGroup = 0x80;
    constexpr int kCompressed = 0x20;
    constexpr int kEightBitClass = 0x04;
    // General, or to be deleted once read.
    if (scheme < kFirstSpecialGroup)
        return scheme & kCompressed ? Alphabet::Unknown : kGeneral[(scheme >> 2) & 0x3];
    switch (scheme >> 4) {
        case 0xC:
        case 0xD:  // a waiting indication
            return Alphabet::SevenBit;
        case 0xE:
            return Alphabet::Ucs2;
        case 0xF:  // a message class
            return scheme & kEightBitClass ? Alphabet::EightBit : Alphabet::SevenBit;
        default:  // reserved
            return Alphabet::Unknown;
    }
}

// The GSM default alphabet by septet, and its extension table, reached through an escape septet.
constexpr char16_t kDefaultAlphabet[] =
    u"@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞ\x1BÆæßÉ !\"#¤%&'()*+,-./0123456789:;<=>?"
    u"¡ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÑÜ§¿abcdefghijklmnopqrstuvwxyzäöñüà";
constexpr int kEscape = 0x1B;
static_assert(std::size(kDefaultAlphabet) == 128 + 1);

QChar ExtendedCharacter(int septet) {
    switch (septet) {
        case 0x0A:
            return u'\f';
        case 0x14:
            return u'^';
        case 0x28:
            return u'{';
        case 0x29:
            return u'}';
        case 0x2F:
            return u'\\';
        case 0x3C:
            return u'[';
        case 0x3D:
            return u'~';
        case 0x3E:
            return u']';
        case 0x40:
            return u'|';
        case 0x65:
            return u'€';
        default:  // not in the table: shown as in the default alphabet
            return septet == kEscape ? u' ' : kDefaultAlphabet[septet];
    }
}

QString FromSeptets(const QByteArray& octets, int first, int count) {
    QString text;
    bool escaped = false;
    for (int bit = 7 * first; bit < 7 * count; bit += 7) {
        const int at = bit / 8;
        const int pair = uchar(octets[at]) | (at + 1 < octets.size() ? uchar(octets[at + 1]) << 8 : 0);
        const int septet = (pair >> bit % 8) & 0x7F;
        if (std::exchange(escaped, false)) {
            text += ExtendedCharacter(septet);
        } else if (septet == kEscape) {
            escaped = true;
        } else {
            text += kDefaultAlphabet[septet];
        }
    }
    return text;
}

// Takes a PDU's fields from its front, and throws when it ends too soon.
class PduReader {
public:
    explicit PduReader(QByteArray octets) : rest_(std::move(octets)) {}

    QByteArray Take(qsizetype count) {
        if (count > rest_.size()) throw Error(kMalformed);
        const QByteArray taken = rest_.left(count);
        rest_.remove(0, count);
        return taken;
    }
    int Next() { return uchar(Take(1).front()); }

    // Its length counts octets, the type included.
    QString Centre() { return Number(Take(Next()).mid(1)); }

    // Its length counts semi-octets: digits, or the septets of a name, four bits each.
    QString Address() {
        const int semi_octets = Next();
        const QByteArray address = Take(1 + (semi_octets + 1) / 2);
        if ((uchar(address[0]) & kTypeOfNumber) == kAlphanumeric)
            return FromSeptets(address.mid(1), 0, 4 * semi_octets / 7);
        return Number(address.mid(1));
    }

    QString TimeStamp(QChar date_separator) {
        const QString digits = SwapPairs(Take(kTimeStampOctets).toHex());
        const auto three = [&](int at, QChar separator) {
            return QStringList{digits.mid(at, 2), digits.mid(at + 2, 2), digits.mid(at + 4, 2)}.join(
                separator);
        };
        return three(0, date_separator) + ' ' + three(6, ':');
    }

    QString UserData(int scheme, bool has_header) {
        const Alphabet alphabet = AlphabetOf(scheme);
        if (alphabet == Alphabet::Unknown) return {};
        const int length = Next();
        const QByteArray data = Take(alphabet == Alphabet::SevenBit ? (7 * length + 7) / 8 : length);
        PduReader body(data);
        const int header = has_header ? 1 + body.Take(body.Next()).size() : 0;
        switch (alphabet) {
            case Alphabet::SevenBit:  // the text starts at the first whole septet after the header
                return FromSeptets(data, (8 * header + 6) / 7, length);
            case Alphabet::Ucs2:
                return FromUcs2(body.rest_);
            default:
                return {};
        }
    }

private:
    // A Chinese number comes without its country code.
    static QString Number(const QByteArray& semi_octets) {
        QString digits = SwapPairs(semi_octets.toHex());
        if (digits.endsWith('f')) digits.chop(1);
        return digits.size() == 13 && digits.startsWith("86") ? digits.mid(2) : digits;
    }

    QByteArray rest_;
};

}  // namespace

QList<QByteArray> EncodeSms(const QString& number, const QString& text, quint8 reference) {
    const QStringList parts = SplitIntoParts(text);
    const bool joined = parts.size() > 1;
    // The modem's own centre and reference, 13 international digits, UCS2 and the longest validity.
    const QByteArray head = "00" + Octet(kSubmitWithReport | (joined ? kHasHeader : 0)).toHex() + "000D91" +
                            SwapPairs("86" + number.toLatin1() + "F") + "0008FF";
    QList<QByteArray> pdus;
    for (const QString& part : parts) {
        QByteArray data = ToUcs2(part);
        if (joined)
            data.prepend(QByteArray::fromHex("050003") + Octet(reference) + Octet(parts.size()) +
                         Octet(pdus.size() + 1));
        pdus << (head + (Octet(data.size()) + data).toHex()).toUpper();
    }
    return pdus;
}

int SmsPartCount(const QString& text) {
    return SplitIntoParts(text).size();
}

int SubmitLength(const QByteArray& pdu) {
    return pdu.size() / 2 - 1;
}

std::variant<ReceivedSms, SmsStatusReport> DecodePdu(const QByteArray& pdu) {
    static const QRegularExpression kHex("^[0-9A-Fa-f]+$");
    const QByteArray hex = QByteArray(pdu).replace(" ", "");
    if (hex.size() % 2 != 0 || !kHex.match(hex).hasMatch()) throw Error(kMalformed);

    PduReader reader(QByteArray::fromHex(hex));
    const QString centre = reader.Centre();
    const int first_octet = reader.Next();
    if ((first_octet & kTypeBits) == kStatusReport) {
        reader.Next();  // message reference
        return SmsStatusReport{centre, reader.Address(), reader.TimeStamp('-')};
    }
    if ((first_octet & kTypeBits) != kDeliver) throw Error(kMalformed);

    const QString sender = reader.Address();
    reader.Next();  // protocol identifier
    const int coding = reader.Next();
    const QString time = reader.TimeStamp('/');
    const Alphabet alphabet = AlphabetOf(coding);
    return ReceivedSms{centre, sender, reader.UserData(coding, first_octet & kHasHeader), time,
                       alphabet == Alphabet::EightBit || alphabet == Alphabet::Unknown};
}

}  // namespace mensaro
