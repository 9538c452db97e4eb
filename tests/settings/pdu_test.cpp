#include "settings/sms/pdu.h"

#include "support/printing.h"

namespace mensaro {
namespace {

constexpr char kDelivery[] = "06917228195339040B917228214365F700003130805120618005D4F29C2E03";

QString TextOf(const QByteArray& pdu) {
    return std::get<ReceivedSms>(DecodePdu(pdu)).MSG;
}

TEST(Pdu, SubmitsInUcs2AndSplitsBetweenCharacters) {
    const QByteArray hello = EncodeSms("13812345678", "你好", 0).value(0);
    EXPECT_EQ(hello, "0031000D91683118325476F80008FF044F60597D");
    EXPECT_EQ(SubmitLength(hello), 19);
    EXPECT_EQ(EncodeSms("13812345678", QString(70, u'好'), 0).size(), 1);
    EXPECT_EQ(EncodeSms("13812345678", QString(134, 'a'), 0).size(), 2);

    const QList<QByteArray> parts = EncodeSms("13812345678", QString(66, u'好') + "😀abc", 0xA7);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_TRUE(parts[0].startsWith("0071000D91683118325476F80008FF8A050003A70201597D"));
    EXPECT_EQ(parts[1], "0071000D91683118325476F80008FF10050003A70202D83DDE00006100620063");
}

TEST(Pdu, DecodesDeliveriesInBothCodingsWithAndWithoutAHeader) {
    const auto sms = std::get<ReceivedSms>(DecodePdu(kDelivery));
    EXPECT_EQ(QStringList({sms.Center, sms.Phone, sms.MSG, sms.iTime}),
              QStringList({"2782913593", "27821234567", "Test2", "13/03/08 15:02:16"}));

    // After the six octets of the header comes one fill bit: "H" is 0x48, sent as 0x90.
    EXPECT_EQ(TextOf("00440B917228214365F700003130805120618009050003A702019069"), "Hi");
    EXPECT_EQ(TextOf("00440B917228214365F70008313080512061800B060804A7A702014F60597D"), "你好");
    EXPECT_EQ(TextOf("00040B917228214365F70004313080512061800141"), "");
}

TEST(Pdu, AStatusReportIsKnownByItsTypeBits) {
    const auto report = std::get<SmsStatusReport>(
        DecodePdu("0891683108100005F006070D91683118325476F8623081210300236230812153002300"));
    EXPECT_EQ(QStringList({report.Center, report.Phone, report.iTime}),
              QStringList({"13800100500", "13812345678", "26-03-18 12:30:00"}));
}

TEST(Pdu, WhatIsCutOffOrNoPduIsAnError) {
    const QByteArray whole = kDelivery;
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_REFUSED(DecodePdu(whole.left(length)), "格式不正确");
    EXPECT_REFUSED(DecodePdu("no PDU"), "格式不正确");
    EXPECT_REFUSED(DecodePdu("00440B917228214365F700083130805120618002FF00"), "格式不正确");
}

}  // namespace
}  // namespace mensaro
