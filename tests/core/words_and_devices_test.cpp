/*
 * Checks three kinds of helper: amounts written out in Chinese capitals, scrambled dealer texts,
 * and the till's drawer, customer display and speaker. The wording and decoding tests call their
 * functions directly. The device tests share a fixture that is both a shop and a pseudo terminal:
 * the settings point a port name at the terminal, the device function writes, and the test reads
 * the bytes back from the other end.
 */
#include "core/dealer.h"
#include "core/money_words.h"
#include "core/till_devices.h"
#include "support/pseudo_terminal.h"
#include "support/shop.h"

namespace mensaro {
namespace {

TEST(MoneyWords, SpellOutEveryDigitOrDropTheZeros) {
    // This form keeps a digit for every place from the highest one down to the fen, zeros
    // included, and puts 负 before a negative amount.
    EXPECT_EQ(MoneyToChineseUpper(1203.5), "壹仟贰佰零拾叁元伍角零分");
    EXPECT_EQ(MoneyToChineseUpper(-8), "负捌元零角零分");
    // A run of skipped places inside the whole part leaves a single 零: 10010 lacks thousands and
    // hundreds but gives 壹万零壹拾元. Zeros at the end vanish, and 12.05 goes from 元 straight to 伍分.
    const std::pair<double, const char*> cases[] = {{1203.5, "壹仟贰佰零叁元伍角"},
                                                    {100, "壹佰元"},
                                                    {10000, "壹万元"},
                                                    {100000, "壹拾万元"},
                                                    {12.05, "壹拾贰元伍分"},
                                                    {10.1, "壹拾元壹角"},
                                                    {1001, "壹仟零壹元"},
                                                    {10010, "壹万零壹拾元"},
                                                    {0.5, "伍角"},
                                                    {0, "零元"},
                                                    {100000000, "壹亿元"}};
    for (const auto& [amount, words] : cases) EXPECT_EQ(MoneyToChineseUpperZeroed(amount), words);
    EXPECT_REFUSED(MoneyToChineseUpperZeroed(-1), "负数");
    EXPECT_REFUSED(MoneyToChineseUpper(1e12), "太大");
}

TEST(DealerTexts, AreDescrambledUpToTheFirstBadPair) {
    // Seed 10h. "A": 41h + 10h = 51h, xor "k" (6Bh) = 3Ah. "B": 42h + 3Ah = 7Ch, xor 6Bh = 17h.
    EXPECT_EQ(DecodeOEMString("103A17", "k"), "AB");
    // ZZ is not hexadecimal, so decoding stops there, although the 17 after it would have given
    // "B".
    EXPECT_EQ(DecodeOEMString("103AZZ17", "k"), "A");
    // Half a pair counts as a bad pair too.
    EXPECT_EQ(DecodeOEMString("103A1", "k"), "A");
    // A seed without text, or a seed that cannot be read, gives an empty text and no error.
    EXPECT_EQ(DecodeOEMString("10", "k") + DecodeOEMString("Z03A", "k"), "");

    Shop shop;
    EXPECT_EQ(ReadOEMInfo(shop.dm, dealer::kProgram), "餐饮管理软件");
    // Without the file the program name falls back to a built-in text.
    QFile::remove(shop.dm.Path("softini.ini"));
    EXPECT_EQ(ReadOEMInfo(shop.dm, dealer::kProgram), "餐饮行业管理系统");
}

class TillDevices : public testing::Test, public Shop {
protected:
    PseudoTerminal port;
};

TEST_F(TillDevices, TheDrawerIsKickedThroughItsPortAndNeverThroughAFile) {
    // Maps the port name LPT1 to the pseudo terminal, so that the test can read what the drawer is
    // sent.
    dm.ini.Write("ports", "LPT1", port.Device());
    OpenCashDrawer(dm);
    EXPECT_EQ(port.Read(), QByteArray::fromHex("1B70003CFF"));
    dm.ini.Write("CashBoxSetting", "PrinterType", "STAR系列兼容");
    OpenCashDrawer(dm);
    EXPECT_EQ(port.Read(), "\x07");

    const QByteArray rights = ReadFile(dm.Path("data/qx.ini"));
    // One file exists and one does not: a wrong port setting must neither overwrite the first nor
    // create the second.
    for (const char* file : {"data/qx.ini", "data/new"}) {
        dm.ini.Write("CashBoxSetting", "Port", dm.Path(file));
        EXPECT_REFUSED(OpenCashDrawer(dm), "没有这个设备");
    }
    EXPECT_EQ(ReadFile(dm.Path("data/qx.ini")), rights);
    EXPECT_FALSE(QFile::exists(dm.Path("data/new")));

    // A device that takes nothing: the reason is the till's own, not the system's English.
    dm.ini.Write("CashBoxSetting", "Port", "/dev/full");
    EXPECT_REFUSED(OpenCashDrawer(dm), "无法写入端口 /dev/full：设备读写出错，请检查设备和线路");
}

TEST_F(TillDevices, TheCustomerDisplayIsResetAndShowsFigures) {
    dm.ini.Write("kx", "duankou", "com2");
    // The path leads nowhere, so opening fails, and the display must then stay off for the sales
    // that follow.
    dm.ini.Write("ports", "COM2", dm.Path("nothing"));
    EXPECT_REFUSED(OpenCustomerDisplay(dm), "客显连接失败");
    EXPECT_FALSE(dm.CustomerDisplayOn());

    dm.ini.Write("ports", "COM2", port.Device());
    OpenCustomerDisplay(dm);
    dm.display.Show("128.50");
    // Opening sends the reset bytes and Show the figures; both are read in one go. fromHex skips
    // the spaces in its text.
    EXPECT_EQ(port.Read(),
              QByteArray::fromHex("1B40 0C 024C") + "0010" + QByteArray::fromHex("1B5141") + "128.50\r");
}

TEST_F(TillDevices, TheAmountIsSpokenFromShippedFiles) {
    AnnounceAmount(dm, "壹拾贰元伍角");
    QStringList sounds;
    for (const QString& file : till.speaker.played) sounds << QFileInfo(file).baseName();
    EXPECT_EQ(sounds.join(' '), "叮咚 请付 壹 拾 贰 元 伍 角");

    // Just below the limit of 1e12, so that the large units need their sound files too.
    AnnounceAmount(dm, MoneyToChineseUpper(123456789012.34));
    for (const QString& file : till.speaker.played) EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    SystemSpeaker()->Play(till.speaker.played);  // must return, with or without an audio device
}

}  // namespace
}  // namespace mensaro
