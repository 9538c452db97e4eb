/*
 * Reads and writes the card number in the first block of one Mifare sector, and gives a new card
 * its keys. The two public operations check settings and layout first, then build a short-lived
 * MifareReader whose destructor closes the port on every way out. On the card the order is fixed:
 * load the key, find the card, authenticate the sector, transfer the block, release the card. A
 * read reports a refusal inside its result, while a write throws it.
 */
#include "members/cards/mifare_reader.h"

namespace mensaro {
namespace {

constexpr int kBlocksPerSector = 4;
constexpr int kKeySize = 6;
constexpr int kAccessSize = 4;
constexpr int kStatusSize = 256;
constexpr qint16 kKeyA = 0;
constexpr qint16 kAnyCard = 1;
constexpr qint16 kPulse = 10;  // the length of a reset and of a beep

class MifareReader {
public:
    // Opens it once the library has every function of the operation.
    MifareReader(const Environment& environment, const MifareLink& link, int sector,
                 const QList<const char*>& functions)
        : library_(environment, "mwrf32"),
          handle_(Opened(library_, link, functions)),
          sector_(static_cast<qint16>(sector)),
          block_(static_cast<qint16>(sector * kBlocksPerSector)) {
        // A constructor that throws never runs its own destructor, so rf_exit is not called with a
        // handle that was never opened.
        if (handle_ <= 0) throw Refusal("打开设备出现故障，请检查串口，波特率的设置");
    }
    ~MifareReader() { library_.Succeeds("rf_exit", handle_); }

    // Static because it runs while the members are still being initialised. The functions are
    // checked before the port is opened.
    static qint32 Opened(ReaderLibrary& library, const MifareLink& link,
                         const QList<const char*>& functions) {
        library.RequireFunctions(functions);
        return library.Open("rf_init", link.port, link.baud);
    }

    void CheckStatus() {
        QByteArray status(kStatusSize, '\0');
        library_.Require("无效的sn号", "rf_get_status", handle_, status.data());
    }

    // False when no card answers.
    bool OpenSector(const QString& key) {
        // The temporary Latin-1 array lives until the whole call is over, so the driver's pointer
        // stays valid. The card is looked for after the key is loaded, and its serial number is
        // kept for the check in WriteNumber.
        library_.Require("密码错误", "rf_load_key_hex", handle_, kKeyA, sector_, key.toLatin1().data());
        if (!library_.Succeeds("rf_card", handle_, kAnyCard, &serial_)) return false;
        library_.Require("验证失败", "rf_authentication", handle_, kKeyA, sector_);
        return true;
    }

    QString ReadNumber() {
        QByteArray bytes(kMifareCardWidth, '\0');
        library_.Require("读取卡号错误", "rf_read", handle_, block_, bytes.data());
        return CardText(bytes);
    }

    void WriteNumber(QByteArray bytes) {
        library_.Require("写入失败", "rf_write", handle_, block_, bytes.data());
        // Has the driver check the block against the same bytes, for the card whose serial number
        // OpenSector stored. Without a successful OpenSector that number is still 0.
        library_.Require("写入校验失败", "rf_check_write", handle_, serial_, kKeyA, block_, bytes.data());
    }

    void WriteTrailer(int block, const QString& hex) {
        library_.Require("写入密码失败", "rf_write_hex", handle_, static_cast<qint16>(block),
                         hex.toLatin1().data());
    }

    void ReleaseCard() {
        library_.Require("关闭失败", "rf_halt", handle_);
        library_.Require("重置失败", "rf_reset", handle_, kPulse);
        // The beep is optional: its result is ignored, and neither operation lists rf_beep among
        // the functions it requires.
        library_.Succeeds("rf_beep", handle_, kPulse);
    }

private:
    ReaderLibrary library_;
    const qint32 handle_;
    const qint16 sector_;
    const qint16 block_;
    quint32 serial_ = 0;
};

QString FactoryKey(const IniFile& ini) {
    return ini.ReadString(kMifareSection, "defaultmm");
}

// Each of the three nibbles of access bits is stored once plain and once inverted. A card that finds the two
// copies at odds blocks the sector for good.
bool AccessBytesAgree(const QByteArray& bytes) {
    // Needs at least three bytes, which the callers ensure by asking BytesOfHex for four. FF 07 80
    // 69 passes: F^0, F^0 and 7^8 are all F. The fourth byte takes no part in the check.
    const auto high = [&](int i) { return static_cast<quint8>(bytes[i]) >> 4; };
    const auto low = [&](int i) { return bytes[i] & 0xF; };
    return (low(0) ^ high(1)) == 0xF && (high(0) ^ low(2)) == 0xF && (low(1) ^ high(2)) == 0xF;
}

QString Setting(const IniFile& ini, const char* key, const char* caption) {
    const QString value = ini.ReadString(kMifareSection, key).trimmed();
    if (value.isEmpty()) ThrowMissingSetting(kMifareSection, key, caption);
    return value;
}

QString NewCardKey(const IniFile& ini) {
    const QString key = Setting(ini, "defaultmm", "新卡密码");
    if (!BytesOfHex(key, kKeySize)) throw Refusal("sys.ini 中 [M1_setting] defaultmm 必须是12位十六进制数");
    return key;
}

QString Trailer(const IniFile& ini, const QString& key) {
    const QString access = Setting(ini, "access", "控制字");
    const std::optional<QByteArray> bytes = BytesOfHex(access, kAccessSize);
    if (!bytes || !AccessBytesAgree(*bytes)) {
        throw Refusal("sys.ini 中 [M1_setting] access 不是有效的控制字，写入会损坏卡片");
    }
    // Key A, access bytes and key B in the order of a sector trailer: 12 + 8 + 12 digits make the
    // 16 bytes of a block. The factory's key goes in as key B.
    return key + access + NewCardKey(ini);
}

void CheckReadKey(const QString& key) {
    if (key.isEmpty()) ThrowMissingSetting(kMifareSection, "mm", "M1卡的企业密码");
}

void CheckSector(int sector) {
    if (sector < MifareLayout::kFirstSector || sector > MifareLayout::kLastSector)
        throw Refusal("扇区必须在1到15之间：扇区0存放卡片厂家的数据，不能写入卡号");
}

void CheckLayout(const MifareLayout& layout) {
    CheckSector(layout.sector);
    // The keys and access bits of a sector lie in its last block: sector 1 gives (1 + 1) * 4 - 1 =
    // 7, sector 15 gives 63. Any other block is refused, because the trailer would otherwise be
    // aimed at a data block or at another sector.
    const int last_block = (layout.sector + 1) * kBlocksPerSector - 1;
    if (layout.trailer_block != last_block) {
        throw Refusal(QString("扇区%1的密码块必须是%2").arg(layout.sector).arg(last_block));
    }
}

}  // namespace

MifareLink MifareLink::Saved(const IniFile& ini) {
    return {ReaderPortIndex(ini.ReadString(kMifareSection, "duankou")),
            ReaderBaud(ini.ReadString(kMifareSection, "botelv", "115200")), ShopMifareKey(ini)};
}

MifareLayout MifareLayout::Saved(const IniFile& ini) {
    // A default-built layout supplies sector 1 and block 7 for values that sys.ini lacks.
    const MifareLayout usual;
    return {ini.ReadInt(kMifareSection, "sector", usual.sector),
            ini.ReadInt(kMifareSection, "block", usual.trailer_block)};
}

MifareReading ReadMifareCardNo(const Environment& environment, const MifareLink& link) {
    MifareReading reading;
    try {
        CheckReadKey(link.key);
        const int sector = MifareLayout::Saved(environment.ini).sector;
        CheckSector(sector);
        MifareReader reader(environment, link, sector,
                            {"rf_get_status", "rf_load_key_hex", "rf_card", "rf_authentication", "rf_read",
                             "rf_halt", "rf_reset"});
        reader.CheckStatus();
        // No card is not a problem text: the caller gets kNoCard in place of a number. The
        // reader's destructor still closes the port.
        if (!reader.OpenSector(link.key)) return {kNoCard, {}};
        // Stored before the card is released, so a failing halt or reset adds a problem but keeps
        // the number already read.
        reading.cardNo = reader.ReadNumber();
        reader.ReleaseCard();
    } catch (const Refusal& failure) {
        reading.problem = failure.Text();
    }
    return reading;
}

void WriteMifareCardNo(const Environment& environment, const MifareLink& link, const QString& number,
                       bool new_card) {
    const IniFile& ini = environment.ini;
    const MifareLayout layout = MifareLayout::Saved(ini);
    const QByteArray bytes = CardBytes(number, kMifareCardWidth);
    CheckReadKey(link.key);
    CheckMifareKey(link.key);
    CheckLayout(layout);
    // Built before the reader is opened, because a bad access setting or factory key must stop the
    // operation while the card is still unchanged.
    const QString trailer = new_card ? Trailer(ini, link.key) : QString();
    const QString opening_key = new_card ? NewCardKey(ini) : link.key;

    QList<const char*> functions = {"rf_load_key_hex", "rf_card", "rf_authentication", "rf_write",
                                    "rf_check_write",  "rf_halt", "rf_reset"};
    if (new_card) functions << "rf_write_hex";
    MifareReader reader(environment, link, layout.sector, functions);
    if (!reader.OpenSector(opening_key)) throw Refusal("密码错误，读sn号失败");
    reader.WriteNumber(bytes);
    // Comes after the number, since this block replaces the key the card was opened with. If
    // writing the number fails, the card still answers to the factory's key.
    if (new_card) reader.WriteTrailer(layout.trailer_block, trailer);
    reader.ReleaseCard();
}

QString ShopMifareKey(const IniFile& ini) {
    const QString key = ini.ReadString(kMifareSection, "mm").trimmed();
    // A saved key of nothing but spaces counts as not set. The result is not checked as
    // hexadecimal here; writing a card does that through CheckMifareKey.
    return key.isEmpty() ? FactoryKey(ini).trimmed() : key;
}

void CheckMifareKey(const QString& key) {
    if (!BytesOfHex(key, kKeySize)) throw Refusal("企业密码必须是12位十六进制数");
}

void CheckFactoryKey(const QString& key) {
    if (!BytesOfHex(key, kKeySize)) throw Refusal("新卡密码必须是12位十六进制数");
}

void CheckAccessBytes(const QString& access) {
    const std::optional<QByteArray> bytes = BytesOfHex(access, kAccessSize);
    if (!bytes || !AccessBytesAgree(*bytes)) throw Refusal("控制字必须是8位十六进制数，且两份控制位一致");
}

}  // namespace mensaro
