/*
 * Checks the SMS coding in both directions against PDUs written out in hex. EncodeSms turns a
 * number and a text into one PDU for each part, and DecodePdu returns either a received message or
 * a status report, which the tests tell apart through the variant. Input that is neither, or is
 * cut short, must raise the same format error instead of yielding half a message.
 */
#include "settings/sms/pdu.h"

#include "support/printing.h"

namespace mensaro {
namespace {

constexpr char kDelivery[] = "06917228195339040B917228214365F700003130805120618005D4F29C2E03";

// A PDU decoded as a status report makes std::get throw, so the test fails instead of comparing an
// empty text.
QString TextOf(const QByteArray& pdu) {
    return std::get<ReceivedSms>(DecodePdu(pdu)).MSG;
}

TEST(Pdu, SubmitsInUcs2AndSplitsBetweenCharacters) {
    const QByteArray hello = EncodeSms("13812345678", "你好", 0).value(0);
    // Read in order: 00 for the default centre, 31 for the type, 0D for thirteen digits, then
    // 8613812345678 with the digits of each pair swapped and F as filler. 08 selects UCS2 and 04
    // counts the octets of the two characters.
    EXPECT_EQ(hello, "0031000D91683118325476F80008FF044F60597D");
    // The PDU has 20 octets; the length given to the modem leaves out the leading centre octet.
    EXPECT_EQ(SubmitLength(hello), 19);
    EXPECT_EQ(EncodeSms("13812345678", QString(70, u'好'), 0).size(), 1);
    // A part holds 140 octets. The header that joins parts takes six, leaving room for 67
    // characters of two octets, so 134 make exactly two parts. Latin letters go out in UCS2 as
    // well.
    EXPECT_EQ(EncodeSms("13812345678", QString(134, 'a'), 0).size(), 2);

    // The emoji takes two UTF-16 units. With 66 characters before it, its first half would still
    // fit as unit 67, but the pair must not be torn. So the first part ends early, at 6 + 132 =
    // 138 octets or 8A, and the second has 6 + 10 = 16 or 10.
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
    // This header carries a reference of two octets instead of one. With its length octet it takes
    // seven of the eleven octets, leaving four for the two characters.
    EXPECT_EQ(TextOf("00440B917228214365F70008313080512061800B060804A7A702014F60597D"), "你好");
    EXPECT_EQ(TextOf("00040B917228214365F70004313080512061800141"), "");
}

// Received PDUs of a public GSM test suite, with what they carry as a person reads it.
struct Received {
    const char* pdu;
    QStringList fields;  // centre, sender, time and, for a message, its text
};

TEST(Pdu, DecodesThePublicSuitesMessagesAndReports) {
    const Received kCases[] = {
        {"06917228195339040B917228214365F700003130805120618005D4F29C2E03",
         {"2782913593", "27821234567", "13/03/08 15:02:16", "Test2"}},
        {"07915892000000F0040B915892214365F700007040213252242331493A283D0795C3F33C88FE06C9CB6132885EC6D341EDF"
         "2"
         "7C1E3E97E7207B3A0C0A5241E377BB1D7693E72E",
         {"85290000000", "85291234567", "07/04/12 23:25:42",
          "It is easy to read text messages via AT commands."}},
        // The default alphabet has its own places for "@" and "é", and "{" and "}" in its extension table.
        {"06917228195339040B917228214365F70000313062315352800A800D8A5E98D337A910",
         {"2782913593", "27821234567", "13/03/26 13:35:25", "@{tést}!"}},
        {"0591721891F1400781721881F800003160526104848059050003C30101916536FB1DCABEEB2074D85E064941B19CAB06031"
         "9A5C522289C96D3D3ED32286C0FA7D96131BBEC024941B19CAB0603DDD36C36A88C87A7E565D0DB0D82C55EB0DB4B068BCD"
         "5C20",
         {"2781191", "2781188", "13/06/25 16:40:48",
          "Hello!You have R 19.50 FREE airtime available. R 19.50 will expire on 01/07/2013. "}},
        {"07919762020033F1400DD0CDF2396C7EBB010008415072411084618C0500035602010053004D005300200063006F0064006"
         "50"
         "03A00200034003800350036002C00200063006F006E006600690072006D006100740069006F006E0020006F006600200061"
         "00"
         "730073006F00630069006100740069006F006E0020006200650074007700650065006E0020006100630063006F0075006E0"
         "0"
         "7400200061006E00640020004D00650067",
         {"79262000331", "Megafon", "14/05/27 14:01:48",
          "SMS code: 4856, confirmation of association between account and Meg"}},
        {"0006D60B911326880736F4111011719551401110117195714000", {"", "31628870634", "11-01-11 17:59:15"}},
        {"0297F1061C0F910B487228297020F5317062419272803170624192138000",
         {"1", "b08427829207025", "13-07-26 14:29:27"}},
    };
    for (const Received& received : kCases) {
        const auto decoded = DecodePdu(received.pdu);
        QStringList fields;
        if (const auto* sms = std::get_if<ReceivedSms>(&decoded)) {
            fields = {sms->Center, sms->Phone, sms->iTime, sms->MSG};
        } else {
            const auto& report = std::get<SmsStatusReport>(decoded);
            fields = {report.Center, report.Phone, report.iTime};
        }
        // A message gives four fields and a report three, so a PDU taken for the wrong kind fails
        // here as well.
        EXPECT_EQ(fields, received.fields) << received.pdu;
    }
    // The two lowest bits of the type octet are 01 in 41 and 11 in 43, while a delivery has 00 and
    // a status report 10.
    for (const char* malformed : {"0041010C910661345542F60008A0050003000301306F3044",
                                  "0043010C910661345542F60008A0050003000301306F3044"})
        EXPECT_REFUSED(DecodePdu(malformed), "格式不正确");
}

TEST(Pdu, TheAlphabetComesFromTheCodingGroupWhateverTheMessageClass) {
    // "Test2" in seven bits, then "你好" in UCS2, each with the coding schemes of every group that allows it.
    const auto seven_bit = [](const char* scheme) {
        return TextOf(QByteArray("06917228195339040B917228214365F700") + scheme +
                      "3130805120618005D4F29C2E03");
    };
    const auto ucs2 = [](const char* scheme) {
        return TextOf(QByteArray("00040B917228214365F700") + scheme + "3130805120618004" + "4F60597D");
    };
    const auto undecodable = [](const char* scheme) {
        return std::get<ReceivedSms>(
                   DecodePdu(QByteArray("00040B917228214365F700") + scheme + "3130805120618004" + "4F60597D"))
            .undecodable;
    };
    // In the groups 0, 1, 4 and 5, bits 3 and 2 choose the alphabet and the lowest two the class.
    // So 13, binary 0001 0011, is seven-bit text of class 3, and 1A, binary 0001 1010, is UCS2 of
    // class 2.
    for (const char* scheme : {"00", "10", "11", "13", "40", "50", "C0", "D3", "F0", "F1", "F3"})
        EXPECT_EQ(seven_bit(scheme), "Test2") << scheme;
    for (const char* scheme : {"08", "18", "1A", "48", "58", "E0", "EB"}) {
        EXPECT_EQ(ucs2(scheme), "你好") << scheme;
        EXPECT_FALSE(undecodable(scheme)) << scheme;
    }
    // Compressed, eight-bit data and reserved groups have no text to show, and say so.
    for (const char* scheme : {"04", "F4", "20", "38", "0C", "80", "BF"}) {
        EXPECT_EQ(ucs2(scheme), "") << scheme;
        // An empty text could also be a message without words, so the flag has to tell the two
        // cases apart.
        EXPECT_TRUE(undecodable(scheme)) << scheme;
    }
}

TEST(Pdu, AStatusReportIsKnownByItsTypeBits) {
    // The type octet 06 ends in bits 10, which mark a report. It holds two times, 12:30:00 and
    // 12:35:00, and the first is returned. The country code 86 is dropped from both numbers.
    const auto report = std::get<SmsStatusReport>(
        DecodePdu("0891683108100005F006070D91683118325476F8623081210300236230812153002300"));
    EXPECT_EQ(QStringList({report.Center, report.Phone, report.iTime}),
              QStringList({"13800100500", "13812345678", "26-03-18 12:30:00"}));
}

TEST(Pdu, WhatIsCutOffOrNoPduIsAnError) {
    const QByteArray whole = kDelivery;
    // Tries every shorter length, from nothing at all through odd counts that split an octet.
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_REFUSED(DecodePdu(whole.left(length)), "格式不正确");
    EXPECT_REFUSED(DecodePdu("no PDU"), "格式不正确");
    // The type octet announces a header, whose length octet FF claims 255 octets where the data
    // has two.
    EXPECT_REFUSED(DecodePdu("00440B917228214365F700083130805120618002FF00"), "格式不正确");
}

}  // namespace
}  // namespace mensaro
