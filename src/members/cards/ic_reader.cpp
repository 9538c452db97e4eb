/*
 * Reads and writes the card number of an SLE4442 card through the driver library, and derives the
 * security codes from sys.ini. An IcReader opens the port while it is built and closes it when it
 * is destroyed. Reading and writing first resolve the driver functions they need, then go through
 * Present, since the card must be recognised and its PSC accepted before the number is touched.
 */
#include "members/cards/ic_reader.h"

#include "platform/text/numbers.h"

namespace mensaro {
namespace {

constexpr qint16 kPscSize = 3;
constexpr qint16 kNumberAddress = 32;
constexpr qint16 kNumberSize = kIcCardWidth;

// Text past the sixth digit is cut off: "0A1B2C00" gives the bytes 0A 1B 2C. Shorter or
// non-hexadecimal text counts as not set, which sends ShopPsc on to the factory's code.
std::optional<QByteArray> StoredPsc(const IniFile& ini, const QString& key) {
    return BytesOfHex(ini.ReadString(kIcSection, key).left(2 * kPscSize), kPscSize);
}

QByteArray FactoryPsc(const IniFile& ini) {
    if (const auto psc = StoredPsc(ini, "defaultmm")) return *psc;
    ThrowMissingSetting(kIcSection, "defaultmm", "新卡密码");
}

}  // namespace

IcReader::IcReader(const Environment& environment, int port, int baud)
    : ini_(environment.ini),
      library_(environment, "MWIC_32"),
      handle_(library_.Open("auto_init", port, baud)) {}

IcReader::~IcReader() {
    // Succeeds, not Require, because a destructor must not throw.
    library_.Succeeds("ic_exit", handle_);
}

// A refused PSC costs one of the card's three attempts, so nothing here ever tries a second one.
void IcReader::Present(QByteArray psc) {
    // Checked first, so that an empty reader or another kind of card costs no attempt. The
    // separate type lets a caller turn to the other reader.
    if (!library_.Succeeds("chk_4442", handle_)) throw NoIcCard();
    library_.Require("校验错误", "csc_4442", handle_, kPscSize, psc.data());
}

QString IcReader::ReadNumber() {
    library_.RequireFunctions({"chk_4442", "csc_4442", "srd_4442"});
    Present(ShopPsc(ini_));
    QByteArray bytes(kNumberSize, '\0');
    library_.Require("读出卡号错误", "srd_4442", handle_, kNumberAddress, kNumberSize, bytes.data());
    return CardText(bytes);
}

void IcReader::WriteNumber(const QString& number, bool new_card) {
    // The number and the PSCs are worked out before the card is touched, so a number that is too
    // long or a missing setting leaves it as it was.
    QByteArray bytes = CardBytes(number.trimmed(), kNumberSize);
    QByteArray psc = ShopPsc(ini_);
    library_.RequireFunctions({"chk_4442", "csc_4442", "rsct_4442", "swr_4442"});
    if (new_card) library_.RequireFunctions({"wsc_4442"});
    Present(new_card ? FactoryPsc(ini_) : psc);
    qint32 attempts_left = 0;
    library_.Require("读取错误计数失败", "rsct_4442", handle_, &attempts_left);
    if (attempts_left == 0) throw Refusal("错误计数为0，此卡不能写入");
    library_.Require("写入卡号错误", "swr_4442", handle_, kNumberAddress, kNumberSize, bytes.data());
    // The PSC changes last: if writing the number fails, a new card still opens with the factory's
    // code.
    if (new_card) library_.Require("初始化公司信息失败", "wsc_4442", handle_, kPscSize, psc.data());
}

std::unique_ptr<IcReader> OpenIcReader(const Environment& environment) {
    const IniFile& ini = environment.ini;
    return std::make_unique<IcReader>(environment, ReaderPortIndex(ini.ReadString(kIcSection, "duankou")),
                                      ReaderBaud(ini.ReadString(kIcSection, "botelv", "9600")));
}

QByteArray ShopPsc(const IniFile& ini) {
    const std::optional<QByteArray> psc = StoredPsc(ini, "mm");
    return psc ? *psc : FactoryPsc(ini);
}

std::optional<QByteArray> ShownPsc(const IniFile& ini) {
    const std::optional<QByteArray> psc = StoredPsc(ini, "mm");
    return psc ? psc : StoredPsc(ini, "defaultmm");
}

void CheckFactoryPsc(const QString& text) {
    if (!BytesOfHex(text, kPscSize)) throw Refusal("新卡密码必须是6位十六进制数");
}

QString PscText(const QStringList& numbers) {
    QByteArray bytes;
    for (const QString& text : numbers) {
        const std::optional<int> number = ParseInt(text);
        if (!number || !std::in_range<quint8>(*number)) throw Refusal("您写的密码无效，请再次输入");
        bytes += static_cast<char>(*number);
    }
    // Two digits for each number, so 1, 2 and 255 become "0102FF", the form StoredPsc reads back.
    return bytes.toHex().toUpper();
}

}  // namespace mensaro
