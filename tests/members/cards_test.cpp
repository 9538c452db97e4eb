/*
 * Reads and writes member cards through the settings windows and ReadMemberCard, with played
 * libraries in place of real readers. Most tests put a card in or install a library, pick the
 * reader in the settings, act, and then check the messages, the result and the list of calls the
 * library received. That list shows what was done to the card, in which order, and whether the
 * reader was closed again. Failures are provoked by naming a library function in cards.failing.
 */
#include "members/cards/ic_reader.h"
#include "members/cards/mifare_reader.h"
#include "members/cards/reader_library.h"
#include "members/cards/ui/read_card.h"
#include "members/cards/ui/reader_settings.h"
#include "support/card_readers.h"
#include "support/driver.h"

namespace mensaro {
namespace {

using testing::ElementsAre;

class Cards : public WindowTest {
protected:
    // Tests that expect messages take them first and look at card afterwards, because the read may
    // still be waiting at a message.
    void StartReading() {
        Run([this] { card = ReadMemberCard(dm, nullptr); });
    }

    // Empty when no card was found or the SLE4442 read failed. A failed Mifare read leaves a value
    // whose number is empty.
    std::optional<CardNumber> card;
};

TEST_F(Cards, WithoutItsLibraryAReaderSaysWhichFileIsMissingAndWhere) {
    dm.ini.Write(kMifareSection, "isM1", true);
    StartReading();
    ExpectMessage("找不到读卡器的驱动库 libmwrf32.so，请把它放到程序文件夹中");
    ExpectMessage("读卡失败");
    dm.ini.Write(kIcSection, "isIC", true);
    StartReading();
    ExpectMessage("找不到读卡器的驱动库 libMWIC_32.so，请把它放到程序文件夹中");
    Open<Tic_setting_frm>(dm);
    Click("读写卡");
    ExpectMessage("找不到读卡器的驱动库 libMWIC_32.so，请把它放到程序文件夹中");
}

// One built for 32 bits, in the program folder: it is there, and the loader says why it cannot be used.
TEST_F(Cards, ALibraryThatCannotBeLoadedSaysSoWithTheLoadersReason) {
    // The literal is split after \x7f because the E that follows is a hexadecimal digit too and
    // would become part of the escape. The first 01 marks the file as 32-bit.
    QByteArray elf32(
        "\x7f"
        "ELF\x01\x01\x01",
        7);
    // Long enough for a complete 64-bit ELF header, so that the loader gets as far as the class
    // instead of finding the file too short.
    elf32.resize(64, '\0');
    for (const char* file : {"libmwrf32.so", "libMWIC_32.so"}) WriteFile(dm.Path(file), elf32);
    dm.ini.Write(kMifareSection, "isM1", true);
    StartReading();
    ExpectMessage("读卡器的驱动库 libmwrf32.so 在程序文件夹中，但无法加载：");
    ExpectMessage("读卡失败");
    dm.ini.Write(kIcSection, "isIC", true);
    Open<Tic_setting_frm>(dm);
    Click("读写卡");
    ExpectMessage("读卡器的驱动库 libMWIC_32.so 在程序文件夹中，但无法加载：");
    // The loader's own words follow.
    dm.ini.Write(kMifareSection, "isM1", false);
    QString said;
    // The refusal is caught inside the call, so that its whole text can be searched for the
    // loader's words.
    Run([&] {
        try {
            ReaderLibrary(dm, "MWIC_32").RequireFunctions({"ic_init"});
        } catch (const Refusal& refusal) {
            said = refusal.Text();
        }
    });
    EXPECT_THAT(said.toStdString(), testing::HasSubstr("ELFCLASS32"));
}

TEST_F(Cards, AReaderThatDoesNotAnswerSendsTheCashierToItsPortAndSpeed) {
    PlayedCards& cards = InstallCardReaders(dm);
    dm.ini.Write(kMifareSection, "isM1", true);
    cards.failing = "rf_init";
    StartReading();
    ExpectMessage("打开设备出现故障，请检查串口，波特率的设置");
    ExpectMessage("读卡失败");
    dm.ini.Write(kMifareSection, "isM1", false);
    dm.ini.Write(kIcSection, "isIC", true);
    cards.failing = "auto_init";
    StartReading();
    ExpectMessage("初始化设备失败");
    Open<Tic_setting_frm>(dm);
    Click("读写卡");
    ExpectMessage("设备检验失败，请检查端口号，和波特率");
}

TEST_F(Cards, AnIcReadStopsAtItsFirstFailureAndClosesTheReader) {
    PlayedCards& cards = InsertIcCard(dm, "00123");
    dm.ini.Write(kIcSection, {{"mm", "12G456"}, {"duankou", "COM2"}});
    StartReading();
    EXPECT_EQ(card->number, "00123");
    EXPECT_EQ(card->width, 15);
    EXPECT_EQ(cards.port, 0);
    // The card type is checked before the PSC is presented, since a wrong PSC costs the card an
    // attempt.
    EXPECT_THAT(cards.calls, ElementsAre("auto_init", "chk_4442", "csc_4442", "srd_4442", "ic_exit"));

    // Whichever step fails, the read gives its own message, has no result and still closes the
    // reader.
    for (const auto& [function, message] : {std::pair{"chk_4442", "卡类型不是SLE4442卡"},
                                            {"csc_4442", "校验错误"},
                                            {"srd_4442", "读出卡号错误"}}) {
        cards.failing = function;
        StartReading();
        ExpectMessage(message);
        EXPECT_FALSE(card);
        EXPECT_EQ(cards.calls.back(), "ic_exit");
    }
}

TEST_F(Cards, WithBothReadersOnTheMifareReaderIsTriedWhenNoIcCardIsFound) {
    PlayedCards& cards = InsertMifareCard(dm, "0000000000000042");
    dm.ini.Write(kIcSection, "isIC", true);
    // A failing type check means that no SLE4442 card is there, so the Mifare reader gets its
    // turn.
    cards.failing = "chk_4442";
    StartReading();
    EXPECT_EQ(card->number, "0000000000000042");
    EXPECT_EQ(card->width, 16);
    EXPECT_THAT(cards.calls, testing::IsSupersetOf({"ic_exit", "rf_init", "rf_read"}));

    // With no card in either reader, the cashier sees the message of the SLE4442 reader.
    cards.mifare_card = false;
    StartReading();
    ExpectMessage("卡类型不是SLE4442卡");
    EXPECT_FALSE(card);
    cards.mifare_card = true;

    // Any other failure of the SLE4442 reader ends the read.
    cards.failing = "csc_4442";
    // The reads above have already logged rf_init, so the list must be emptied before its absence
    // can prove anything.
    cards.calls.clear();
    StartReading();
    ExpectMessage("校验错误");
    EXPECT_FALSE(card);
    EXPECT_THAT(cards.calls, testing::Not(testing::Contains("rf_init")));
}

TEST_F(Cards, AMifareReadTellsNoCardFromAFailureAndKeepsANumberAlreadyRead) {
    PlayedCards& cards = InsertMifareCard(dm, "wrong sector");
    // Block 8 is the first of sector 2 (2 * 4). The text put in with the card lies elsewhere and
    // must not be what is read.
    cards.blocks[8] = "0000000000000042";
    dm.ini.Write(kMifareSection, "sector", 2);
    StartReading();
    EXPECT_THAT(cards.calls,
                ElementsAre("rf_init", "rf_get_status", "rf_load_key_hex", "rf_card", "rf_authentication",
                            "rf_read", "rf_halt", "rf_reset", "rf_beep", "rf_exit"));

    // No card in the field is an ordinary outcome: there is no message, just an empty result.
    cards.failing = "rf_card";
    StartReading();
    EXPECT_FALSE(card);
    // By the time rf_halt fails the number has been read, so the failure is reported and the
    // number is kept.
    cards.failing = "rf_halt";
    StartReading();
    ExpectMessage("关闭失败");
    EXPECT_EQ(card->number, "0000000000000042");
    // These steps come before a number is known, so the number stays empty, but the reader is
    // closed all the same.
    for (const auto& [function, message] : {std::pair{"rf_get_status", "无效的sn号"},
                                            {"rf_load_key_hex", "密码错误"},
                                            {"rf_authentication", "验证失败"},
                                            {"rf_read", "读取卡号错误"}}) {
        cards.failing = function;
        StartReading();
        ExpectMessage(message);
        ExpectMessage("读卡失败");
        EXPECT_EQ(card->number, "");
        EXPECT_EQ(cards.calls.back(), "rf_exit");
    }
}

TEST_F(Cards, AnIcCardGetsItsNumberAndTheShopsCode) {
    PlayedCards& cards = InsertMifareCard(dm, "");
    Open<Tic_setting_frm>(dm);
    EXPECT_EQ(Find<QLineEdit>("edt1").echoMode(), QLineEdit::Password);
    Type("edt1", "5");
    SetChecked("isIC", true);
    Screenshot();
    Click("保存");
    ExpectMessage("保存成功");
    // Choosing the SLE4442 reader in this window leaves the Mifare reader switched off.
    EXPECT_FALSE(dm.ini.ReadBool(kMifareSection, "isM1"));
    // The fields take a byte in decimal, and the setting stores it in hexadecimal: 5 became 05.
    // 300 does not fit into a byte, and a refused entry leaves the saved code untouched.
    for (const char* invalid : {"300", "abc"}) {
        Type("edt2", invalid);
        Click("保存");
        ExpectMessage("您写的密码无效，请再次输入");
        EXPECT_EQ(dm.ini.ReadString(kIcSection, "mm"), "057C51");
    }

    Click("读写卡");
    Type("newcardno", "1234567890123456");
    Click("4、写入卡号");
    ExpectMessage("卡号不能超过15位");
    // Only opening the window reached the library; the number that is too long was stopped before
    // the card.
    EXPECT_THAT(cards.calls, ElementsAre("auto_init"));
    Type("newcardno", " 123");
    Click("4、写入卡号");
    ExpectMessage("写入卡信息成功");
    // The code comes from the saved settings, not from the invalid text still standing in edt2.
    EXPECT_EQ(cards.ic_psc, "\x05\x7C\x51");
    Click("5、读出卡号");
    // The blank before 123 is dropped, and twelve zeros fill the number up to 15 digits.
    EXPECT_EQ(Text("cardno"), "000000000000123");
    Screenshot();

    Click("已发售的卡");
    // With no attempts left the card would reject any PSC, so the counter is looked at before
    // writing.
    cards.ic_attempts = 0;
    Click("4、写入卡号");
    ExpectMessage("错误计数为0，此卡不能写入");
    Click("关闭");
    EXPECT_EQ(cards.calls.back(), "ic_exit");
}

TEST_F(Cards, AMifareCardIsWrittenWithTheSettingsOnTheScreen) {
    PlayedCards& cards = InstallCardReaders(dm);
    Open<TM1_seting_frm>(dm);
    EXPECT_EQ(Find<QLineEdit>("mm").echoMode(), QLineEdit::Password);  // the key opens every card
    Choose("duankou", "com3");
    Type("mm", "a1b2c3d4e5f6");
    Screenshot();
    Click("读写卡");
    Type("newcardno", "42");
    Click("4、写入卡号");
    // Ports are counted from zero, so com3 is 2. The choice was not saved first: this window works
    // with what is on the screen.
    EXPECT_EQ(cards.port, 2);
    // Block 7 is the trailer of sector 1: the 12 digits of the shop's key, 8 digits of access bits
    // and 12 digits of the second key.
    EXPECT_EQ(cards.trailers[7], "a1b2c3d4e5f6ff0780699d24b7e05a3c");

    // The sector now opens with the shop's key, which an issued card is expected to have, and no
    // longer with the factory's.
    Click("已发售的卡");
    Type("newcardno", "43");
    Click("4、写入卡号");
    Click("5、读出卡号");
    EXPECT_EQ(Text("cardno"), "0000000000000043");
    Press(Qt::Key_F7);
    Screenshot();
    // The password block still belongs to sector 1, and for sector 2 it must be 2 * 4 + 3 = 11.
    // Writing a trailer to a wrong block would hit another sector or plain data.
    Type("sector", "2");
    Click("4、写入卡号");
    ExpectMessage("扇区2的密码块必须是11");
}

TEST_F(Cards, WhatWouldRuinAMifareCardIsRefusedBeforeItIsTouched) {
    const PlayedCards& cards = InstallCardReaders(dm);
    const MifareLink link = MifareLink::Saved(dm.ini);
    EXPECT_REFUSED(WriteMifareCardNo(dm, link, "12345678901234567", true), "不能超过16位");
    // The key has 11 digits, one short of the six bytes a Mifare key needs.
    EXPECT_REFUSED(WriteMifareCardNo(dm, {0, 9600, "a1b2c3d4e5f"}, "1", true), "12位十六进制");
    // The inverted copies of the access bits do not match in this value. A Mifare Classic card
    // locks a sector for good when it is given such a trailer.
    dm.ini.Write(kMifareSection, "access", "eb511620");
    EXPECT_REFUSED(WriteMifareCardNo(dm, link, "1", true), "控制字");
    // Not even rf_init was called: all three checks come before the reader is opened.
    EXPECT_TRUE(cards.calls.empty());
}

TEST_F(Cards, SectorZeroHoldsTheMakersBlockAndIsNeverOffered) {
    PlayedCards& cards = InsertMifareCard(dm, "");
    dm.ini.Write(kMifareSection, {{"sector", 0}, {"block", 3}});
    EXPECT_REFUSED(WriteMifareCardNo(dm, MifareLink::Saved(dm.ini), "42", true), "扇区0存放卡片厂家的数据");
    StartReading();
    ExpectMessage("扇区必须在1到15之间");
    ExpectMessage("读卡失败");
    EXPECT_TRUE(cards.calls.empty());
    // The played library creates a block's entry even when it is only read, so a missing entry
    // rules out reading as well as writing.
    EXPECT_FALSE(cards.blocks.contains(0));

    Open<TM1_seting_frm>(dm);
    Click("读写卡");
    Press(Qt::Key_F7);
    EXPECT_EQ(Find<QSpinBox>("sector").minimum(), 1);
}

TEST_F(Cards, AReaderLibraryThatLacksAFunctionIsRefusedBeforeTheCardIsTouched) {
    PlayedCards& ic = InstallCardReaders(dm, ReaderLibraryKind::WithoutWsc4442);
    Open<Tic_setting_frm>(dm);
    Click("读写卡");
    Type("newcardno", "123");
    Click("4、写入卡号");
    // The function is needed only after the number is written, but it is looked up beforehand.
    // Otherwise the card would have a number and still the old PSC.
    ExpectMessage("读卡器的库 MWIC_32.so 缺少函数 wsc_4442，卡片没有改动");
    EXPECT_THAT(ic.calls, ElementsAre("auto_init"));
    // The number lies in bytes 32 to 46, which are still blank.
    EXPECT_EQ(ic.ic_memory.substr(32, 15), std::string(15, '\xFF'));
    Click("已发售的卡");  // a number is written on an issued card without a new PSC
    ic.ic_psc = "\x3A\x7C\x51";
    Click("4、写入卡号");
    ExpectMessage("写入卡信息成功");
    // The PSC was right at the first try, so no attempt was used up.
    EXPECT_EQ(ic.ic_attempts, 3);
    Click("关闭");
    Click("取消");

    PlayedCards& mifare = InstallCardReaders(dm, ReaderLibraryKind::WithoutRfWriteHex);
    const MifareLink link = MifareLink::Saved(dm.ini);
    EXPECT_REFUSED(WriteMifareCardNo(dm, link, "42", true), "缺少函数 rf_write_hex");
    EXPECT_TRUE(mifare.calls.empty());
    // An issued card keeps its trailer, so the missing rf_write_hex does not matter here.
    WriteMifareCardNo(dm, link, "42", false);
    EXPECT_EQ(mifare.blocks[4], "0000000000000042");
}

TEST_F(Cards, ASysIniWithoutTheCardKeysNamesWhatToSetAndTheWindowsSetIt) {
    PlayedCards& cards = InsertIcCard(dm, "");
    // Replacing the section drops every key it had, and only isIC remains.
    dm.ini.ReplaceSection(kIcSection, {{"isIC", true}});
    dm.ini.ReplaceSection(kMifareSection, {});
    StartReading();
    ExpectMessage(
        "没有设置新卡密码（sys.ini 中 [IC_setting] defaultmm）：请在 会员管理 → IC读卡器设置 中设置");
    // The missing code is noticed once the reader is open. No PSC is presented, and the reader is
    // closed again.
    EXPECT_THAT(cards.calls, ElementsAre("auto_init", "ic_exit"));

    Open<Tic_setting_frm>(dm);
    EXPECT_EQ(Text("edt1"), "");
    Click("读写卡");
    Click("4、写入卡号");
    ExpectMessage("[IC_setting] defaultmm");
    Click("关闭");
    Type("defaultmm", "3a7c5");
    Click("保存");
    ExpectMessage("新卡密码必须是6位十六进制数");
    Type("defaultmm", "3a7c51");
    for (const char* field : {"edt1", "edt2", "edt3"}) Type(field, "18");
    Screenshot();
    Click("保存");
    ExpectMessage("保存成功");
    // 18 in decimal is 12 in hexadecimal, three times over.
    EXPECT_EQ(dm.ini.ReadString(kIcSection, "mm"), "121212");
    Click("读写卡");
    Type("newcardno", "7");
    Click("4、写入卡号");
    ExpectMessage("写入卡信息成功");
    EXPECT_EQ(cards.ic_psc, "\x12\x12\x12");
    Click("关闭");
    Click("取消");

    dm.ini.Write(kMifareSection, "isM1", true);
    dm.ini.Write(kIcSection, "isIC", false);
    cards.calls.clear();
    StartReading();
    ExpectMessage(
        "没有设置M1卡的企业密码（sys.ini 中 [M1_setting] mm）：请在 会员管理 → M1读卡器设置 中设置");
    ExpectMessage("读卡失败");
    // For the Mifare reader the key is checked before the reader is opened, so there is nothing to
    // close.
    EXPECT_TRUE(cards.calls.empty());

    Open<TM1_seting_frm>(dm);
    Type("mm", "a1b2c3d4e5f6");
    Click("读写卡");
    Type("newcardno", "42");
    Click("4、写入卡号");
    // The key typed on the screen is accepted without being saved; the next missing setting is
    // then the one named.
    ExpectMessage("[M1_setting] access");
    Click("关闭");
    // The window refuses the same unusable access bits already when saving.
    Type("access", "eb511620");
    Click("保存");
    ExpectMessage("控制字");
    Type("access", "ff078069");
    Type("defaultmm", "9d24b7e05a3c");
    Screenshot();
    Click("保存");
    ExpectMessage("保存成功");
    Click("读写卡");
    Type("newcardno", "42");
    Click("4、写入卡号");
    EXPECT_EQ(cards.trailers[7], "a1b2c3d4e5f6ff0780699d24b7e05a3c");
    // Calling back() on an empty vector is undefined, hence the first condition. If the reader was
    // used, it must have been closed last.
    EXPECT_TRUE(cards.calls.empty() || cards.calls.back() == "rf_exit");
}

}  // namespace
}  // namespace mensaro
