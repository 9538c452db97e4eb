/*
 * Runs the modem code against a scripted modem on a pseudo terminal, first through TComm directly
 * and then through the windows built on it. The scripted modem and TComm share one thread, so the
 * modem answers only while TComm or a test loop lets events run. What the modem heard, in order,
 * is the main evidence: it shows retries, deletions and the moments at which the two sides are
 * brought back in step. A last test covers the window that queues messages in the database
 * instead.
 */
#include "settings/sms/ui/sms_tools.h"

#include <QSocketNotifier>
#include <QTimer>

#include "settings/sms/modem_settings.h"
#include "support/driver.h"
#include "support/pseudo_terminal.h"

namespace mensaro {
namespace {

// Short waits keep the failing cases quick. The send limit is also the base for the delay in the
// test of late answers.
constexpr TComm::Timing kQuick{.set_up = 120,
                               .pause = 30,
                               .retry = 1,
                               .between_deletions = 300,
                               .read = 1000,
                               .command = 1000,
                               .send = 1000};
// A delivery of 你好 from 13812345678. F80008 occurs once in it, so tests can replace that with
// F80004 to get the same message marked as eight-bit data.
const QByteArray kGreeting = "0891683108100005F0040D91683118325476F8000862308121030023044F60597D";

// Answers "OK" to every command that it has no other reply for, and like a modem answers in turn: while one
// reply is held back, those to later commands wait behind it.
class ScriptedModem : public PseudoTerminal {
public:
    ScriptedModem() {
        // Bytes may arrive in any portions, so they gather in line_ until a carriage return ends a
        // command or 0x1A ends a PDU. The exchange empties line_ before the line is handled.
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] {
            for (const char byte : Read(0))
                byte == '\r' || byte == '\x1A' ? Hear(std::exchange(line_, {})) : void(line_ += byte);
        });
    }

    // Keyed by the whole command line. An empty value makes the modem say nothing to that command,
    // which differs from a missing key.
    QHash<QByteArray, QByteArray> replies;
    QList<QByteArray> verdicts;  // on the next PDUs; after them, all are accepted
    QList<QByteArray> heard;
    bool silent = false;
    int hold_ms = 0;  // how late the verdict on the next PDU comes

private:
    void Hear(QByteArray line) {
        if (line.startsWith('Z')) line.remove(0, 1);
        heard << line;
        // The line is recorded first, so a silent modem still shows what was sent to it.
        if (silent) return;
        // Anything that does not start with AT is the PDU sent after the prompt, and is answered
        // with a verdict further down.
        if (line.startsWith("AT"))
            return Say(replies.value(line, line.startsWith("AT+CMGS") ? "\r\n> " : "\r\nOK\r\n"));
        // The delay is used up by one PDU. Setting held_ before Say makes the verdict below go to
        // the outbox, where it waits for the timer.
        if (const int hold = std::exchange(hold_ms, 0)) {
            held_ = true;
            QTimer::singleShot(hold, &notifier_, [this] { CatchUp(); });
        }
        Say(verdicts.isEmpty() ? kAccepted : verdicts.takeFirst());
    }

    // A reply cut by "|" comes in pieces, as a port may hand it over.
    void Say(const QByteArray& reply) {
        // A reply may skip the outbox only when nothing is waiting; otherwise it would overtake an
        // earlier one.
        if (!held_ && !reply.contains('|')) return Write(reply);
        outbox_ << reply.split('|');
        if (!held_) CatchUp();
    }

    // The replies held back come one after the other, as the modem gets through its commands.
    void CatchUp() {
        // Sends one piece every 50 ms. held_ stays true after the last piece until the next round
        // finds the outbox empty, so a reply made in between still queues up.
        held_ = !outbox_.isEmpty();
        if (!held_) return;
        Write(outbox_.takeFirst());
        QTimer::singleShot(50, &notifier_, [this] { CatchUp(); });
    }

    static constexpr char kAccepted[] = "\r\n+CMGS: 7\r\n\r\nOK\r\n";
    QByteArray line_;
    QList<QByteArray> outbox_;
    bool held_ = false;
    // Declared last, so it is destroyed first. The timers use it as their context and end with it,
    // before the members they touch are gone.
    QSocketNotifier notifier_{Descriptor(), QSocketNotifier::Read};
};

class Modem : public testing::Test {
protected:
    Modem() {
        comm.CommName = device.Device();
        comm.timing = kQuick;
        comm.OnReceiveData = [](const QByteArray&) {};
        comm.OnReceiveSMS = [this](const ReceivedSms& sms) { events << sms.MSG; };
        comm.OnReceiveREP = [this](const SmsDelivery& report) {
            events << report.Phone + "/" + report.SMSNO;
        };
        // Each test therefore starts with a connected modem whose four set-up commands are already
        // in heard.
        EXPECT_EQ(comm.Connect(), "设备连接成功");
    }

    ScriptedModem device;
    // The fixed clock makes the time sent to the modem predictable. As comm is declared after
    // device, it is destroyed while the terminal still exists.
    TComm comm{[] { return ParseDateTime(u"2026-03-18 12:30:00"); }};
    QStringList events;
};

TEST_F(Modem, ADeadModemDoesNotInheritEarlierReplies) {
    EXPECT_EQ(device.heard, QList<QByteArray>({"ATE0", "AT+CMGF=0", "AT+CNMI=2,1,0,0,1",
                                               "AT+CCLk= \"26/03/18,12:30:00\""}));
    // One character more than fits in a single message, hence two parts and two numbers.
    const QString two_parts(71, u'好');
    EXPECT_EQ(comm.SendSms("13812345678", two_parts), "1,2");
    // The numbers returned are the program's own running count, so the 8 from the modem shows up
    // as 3. The empty verdict is silence, reported as -0.
    device.verdicts = {"\r\n+CMGS: 8\r\n\r\nOK\r\n", ""};
    EXPECT_EQ(comm.SendSms("13812345678", two_parts), "3,-0");

    // The OK replies from before must not satisfy the new connection attempt.
    device.silent = true;
    comm.ClosePort();
    EXPECT_EQ(comm.Connect(), "设备连接失败");
}

TEST_F(Modem, TriesFiveTimesAndHangsUpOnACaller) {
    // One verdict more than the five tries use. The sixth meets the next message, whose second try
    // is then accepted.
    device.verdicts = QList<QByteArray>(6, "\r\nRING\r\n\r\n+CMS ERROR: 500\r\n");
    EXPECT_THAT(comm.SendSms("13812345678", "你好").toInt(),
                testing::AllOf(testing::Ge(-30), testing::Le(-11)));
    EXPECT_EQ(device.heard.count("AT+CMGS=19"), 5);
    EXPECT_EQ(comm.SendSms("13812345678", "你好"), "1");
    EXPECT_TRUE(device.heard.contains("AT+CHUP"));
}

TEST_F(Modem, DeletesAnAnnouncedMessageOnlyOnceItIsRead) {
    comm.SendSms("13812345678", "你好");
    // The second octet of the PDU proper, 07, is the reference that the modem gave to the message
    // sent above.
    const QByteArray report =
        "\r\n+CMGR: 0,,26\r\n0006070D91683118325476F8623081210300236230812153002300\r\n\r\nOK\r\n";
    // Entry 2 gets no answer and entry 3 a PDU that is cut off; neither may be deleted. Entries 4
    // and 5 are the same report.
    device.replies = {{"AT+CMGR=1", "\r\n+CMGR: 0,,24\r\n" + kGreeting + "\r\n\r\nOK\r\n"},
                      {"AT+CMGR=2", ""},
                      {"AT+CMGR=3", "\r\n+CMGR: 0,,24\r\n0891\r\n\r\nOK\r\n"},
                      {"AT+CMGR=4", report},
                      {"AT+CMGR=5", report}};
    device.heard.clear();
    device.Write(
        "\r\n+CMTI: \"SM\",1\r\n+CMTI: \"SM\",2\r\n+CMTI: \"SM\",3\r\n+CDSI: \"SR\",4\r\n+CDSI: "
        "\"SR\",5\r\n");
    // The reads happen while events run. The loop ends at the last expected command, and after 100
    // rounds if it does not come.
    for (int round = 0; round < 100 && !device.heard.contains("AT+CMGD=1"); ++round)
        comm.WaitForFlag(50, false);

    // The newest entry is read first. The first report finds message 1 by its reference; the
    // second finds nothing left to match and comes without a number.
    EXPECT_EQ(events, QStringList({"13812345678/1", "13812345678/", "你好"}));
    // The modem said nothing to the read of 2, so it is brought back in step before the next command.
    EXPECT_EQ(device.heard, QList<QByteArray>({"AT+CMGR=5", "AT+CMGD=5", "AT+CMGR=4", "AT+CMGD=4",
                                               "AT+CMGR=3", "AT+CMGR=2", "AT", "AT+CMGR=1", "AT+CMGD=1"}));
}

// The SIM holds only so many: what stayed there would keep new messages out.
TEST_F(Modem, EveryMessageReadIsReportedAndDeletedWhateverItsSenderOrCoding) {
    QStringList received;
    // Replaces the handler of the fixture so that the sender and the undecodable mark are compared
    // as well.
    comm.OnReceiveSMS = [&](const ReceivedSms& sms) {
        received << sms.Phone + "#" + sms.MSG + (sms.undecodable ? "#undecodable" : "");
    };
    const auto entry = [](int index, const QByteArray& pdu) {
        return "\r\n+CMGL: " + QByteArray::number(index) + ",0,,24\r\n" + pdu;
    };
    const QByteArray megafon =
        "07919762020033F1400DD0CDF2396C7EBB010008415072411084618C0500035602010053004D005300200063006F00640065"
        "003A00200034003800350036002C00200063006F006E006600690072006D006100740069006F006E0020006F006600200061"
        "00730073006F00630069006100740069006F006E0020006200650074007700650065006E0020006100630063006F0075006E"
        "007400200061006E00640020004D00650067";
    const QByteArray national =
        "0591721891F1400781721881F800003160526104848059050003C30101916536FB1DCABEEB2074D85E064941B19CAB060319"
        "A5C522289C96D3D3ED32286C0FA7D96131BBEC024941B19CAB0603DDD36C36A88C87A7E565D0DB0D82C55EB0DB4B068BCD5C"
        "20";
    // The six entries cover a plain number, a sender made of letters, a short number, a seven-bit
    // part with a header, eight-bit data and a status report. The report adds nothing to received
    // but is deleted like the rest.
    device.replies["AT+CMGL=0"] =
        entry(1, kGreeting) + entry(2, megafon) +
        entry(3, "0891683108100005F00405A10180F6000862308121030023044F60597D") + entry(4, national) +
        entry(5, QByteArray(kGreeting).replace("F80008", "F80004")) +
        entry(6, "0006070D91683118325476F8623081210300236230812153002300") + "\r\n\r\nOK\r\n";
    // Announced one by one, they are read one by one.
    device.replies["AT+CMGR=7"] = "\r\n+CMGR: 0,,24\r\n" + megafon + "\r\n\r\nOK\r\n";
    device.heard.clear();
    comm.ReadStoredMessages();
    device.Write("\r\n+CMTI: \"SM\",7\r\n");
    for (int round = 0; round < 100 && !device.heard.contains("AT+CMGD=7"); ++round)
        comm.WaitForFlag(50, false);

    const QString code = "SMS code: 4856, confirmation of association between account and Meg";
    EXPECT_EQ(received, QStringList({"13812345678#你好", "Megafon#" + code, "10086#你好",
                                     "2781188#Hello!You have R 19.50 FREE airtime available. R 19.50 will "
                                     "expire on 01/07/2013. ",
                                     "13812345678##undecodable", "Megafon#" + code}));
    EXPECT_EQ(device.heard,
              QList<QByteArray>({"AT+CMGL=0", "AT+CMGD=1", "AT+CMGD=2", "AT+CMGD=3", "AT+CMGD=4", "AT+CMGD=5",
                                 "AT+CMGD=6", "AT+CMGR=7", "AT+CMGD=7"}));
}

TEST_F(Modem, LinesThatComeUnaskedInTheMiddleOfAReplyAreTakenForWhatTheyAre) {
    // The verdict is cut inside +CMGS, between CR and LF, inside a PDU and inside OK. Between the
    // reference and the final OK it announces a stored message and delivers a report directly.
    device.verdicts = {
        "\r\n+CM|GS: 7\r\n\r\n+CMTI: \"SM\",3\r|\n\r\n+CDS: 26\r\n"
        "0006070D91683118325476F86230812103002362308121530023|00\r\n\r\nO|K\r\n"};
    device.replies["AT+CMGR=3"] = "\r\n+CMGR: 0,,24\r\n" + kGreeting + "\r\n\r\nOK\r\n";
    device.heard.clear();
    EXPECT_EQ(comm.SendSms("13812345678", "你好"), "1");
    for (int round = 0; round < 40 && !device.heard.contains("AT+CMGD=3"); ++round)
        comm.WaitForFlag(50, false);
    // The report came before the OK that completes the send, and is passed on without a number.
    EXPECT_EQ(events, QStringList({"13812345678/", "你好"}));
    // Skips the send command and its PDU: the announced message is read only after the send has
    // finished.
    EXPECT_EQ(device.heard.mid(2), QList<QByteArray>({"AT+CMGR=3", "AT+CMGD=3"}));
}

TEST_F(Modem, ALongTextStopsAtAPartThatFailsAndSaysWhoGotWhichParts) {
    const QString three_parts(150, u'好');
    // The first number gets part 1 through, then uses five errors on part 2 and is given up. The
    // sixth error hits part 1 of the second number, which succeeds on the next try and is followed
    // by its other two parts.
    device.verdicts = QList<QByteArray>(6, "\r\n+CMS ERROR: 38\r\n");
    device.verdicts.prepend("\r\n+CMGS: 1\r\n\r\nOK\r\n");
    device.heard.clear();
    const BulkSmsOutcome outcome = SendBulkSms(comm, {"13900000001", "13900000002"}, three_parts);
    // The first number's third part is not sent.
    EXPECT_EQ(std::ranges::count_if(device.heard,
                                    [](const QByteArray& line) { return line.startsWith("AT+CMGS"); }),
              1 + 6 + 3);
    EXPECT_EQ(outcome.failed, QStringList({"13900000001"}));
    EXPECT_EQ(SmsOutcomeText(outcome), "短信发送失败\n13900000001（只收到前1条，共3条）");

    // Four parts have gone out so far, so the count goes on with 5 and 6 before the silent third
    // part.
    device.verdicts = {"\r\n+CMGS: 4\r\n\r\nOK\r\n", "\r\n+CMGS: 5\r\n\r\nOK\r\n", ""};
    EXPECT_EQ(comm.SendSms("13900000003", three_parts), "5,6,-0");
    device.silent = true;
    EXPECT_EQ(SmsOutcomeText(SendBulkSms(comm, {"13900000004"}, three_parts)), "设备未连接成功\n13900000004");
}

TEST_F(Modem, AnAnswerThatComesTooLateIsTakenForItsOwnMessage) {
    // The first message goes, but its confirmation comes after the send gave up; the second is refused.
    device.hold_ms = kQuick.send + 500;
    device.verdicts = QList<QByteArray>(6, "\r\n+CMS ERROR: 500\r\n");
    device.verdicts.prepend("\r\n+CMGS: 7\r\n\r\nOK\r\n");
    device.heard.clear();
    const BulkSmsOutcome outcome = SendBulkSms(comm, {"13812345678", "13900000002"}, "你好");
    EXPECT_EQ(outcome.failed, QStringList({"13812345678", "13900000002"}));
    // One attempt for the first number, since silence is not retried, and five for the second.
    EXPECT_EQ(device.heard.count("AT+CMGS=19"), 6);
    // After the missing answer a bare AT finds out where the modem stands. Without it the late
    // confirmation could be credited to the second number.
    EXPECT_EQ(device.heard.at(2), "AT");
    // The late confirmation is counted for the first message, although that number was already
    // listed as failed.
    EXPECT_EQ(comm.SentCount, 1);

    device.verdicts = {"\r\n+CMS ERROR: 500\r\n"};
    // After one refusal the retry succeeds. It gets 2 because the late message holds 1.
    EXPECT_EQ(comm.SendSms("13900000002", "你好"), "2");
}

class SmsTools : public WindowTest {
protected:
    void SendAndExpect(const QString& message) {
        Click("发短信");
        // Sending goes on in the event loop, so the message is looked for only once another window
        // lies on top of the form.
        WaitUntil([&] { return TopName() != "SMSFORM"; });
        ExpectMessage(message);
    }
};

TEST_F(SmsTools, TheModemToolIsSetUpAndReportsEveryFailedNumber) {
    ScriptedModem device;
    device.replies["AT+CMGL=0"] =
        "\r\n+CMGL: 4,0,,24\r\n" + kGreeting +
        "\r\n+CMGL: 5,0,,24\r\n0891683108100005F00405A10180F6000862308121030023044F60597D"
        "\r\n+CMGL: 6,0,,24\r\n" +
        QByteArray(kGreeting).replace("F80008", "F80004") + "\r\n\r\nOK\r\n";
    // Maps the port name to the pseudo terminal, so that choosing COM3 in the dialog reaches the
    // scripted modem.
    dm.ini.Write("ports", "COM3", device.Device());
    // The entries are a number followed by the character that ends a PDU, an empty one, one with
    // ten digits and one with spaces around it.
    Open<TSMSFORM>(dm, QStringList{"13900000001\x1A", "", "1390000000", " 13900000002 "}).Comm1.timing =
        kQuick;
    SendAndExpect("请链接好设备，并且完成初始化");
    Click("系统设置");
    Choose("port", "COM3");
    // More than digits must not pass as a centre number; the dialog stays open and takes the
    // corrected one.
    Type("centre", "86138001;ATD1");
    Click("确定");
    ExpectMessage("请先输入正确的短信中心号码");
    Type("centre", "8613800100500");
    Screenshot();
    Click("确定");
    WaitUntil([&] { return Text("state") == "设备初始化操作完成,可以发信"; });
    // The entry that cannot be decoded appears with a placeholder, and is deleted from the modem
    // like the others.
    EXPECT_EQ(Text("received"), "13812345678#你好\n10086#你好\n13812345678#<无法显示的短信内容>");
    for (const char* deleted : {"AT+CMGD=4", "AT+CMGD=5", "AT+CMGD=6"})
        EXPECT_TRUE(device.heard.contains(deleted));

    Type("text", "今晚特价");
    device.heard.clear();
    SendAndExpect("短信发送失败\n13900000001");
    // One command and one PDU: a single entry is sent, and 13900000001 with its control character
    // is reported as failed without reaching the modem.
    EXPECT_EQ(device.heard.size(), 2);
    Screenshot();
    Type("numbers", "");
    Type("single", "13900000003");
    SendAndExpect("短信发送成功");
    device.silent = true;
    SendAndExpect("设备未连接成功");
}

TEST_F(SmsTools, APortComesBackByItsNumberOrItsDeviceName) {
    EXPECT_EQ(ModemSettings::Load(dm).port, "COM1");
    // A number with two digits, a device path and a lone letter that also occurs in COM must each
    // come back exactly as saved.
    for (const char* port : {"COM12", "/dev/ttyUSB0", "m"}) {
        ModemSettings{port, "8613800100500"}.Save(dm);
        EXPECT_EQ(ModemSettings::Load(dm).port, port);
    }
}

TEST_F(SmsTools, TheQueueTakesAllNumbersOrNone) {
    Open<TSMSFORM2>(dm, QStringList{"13900000001", "", "1390000000", "13900000002"});
    Type("single", "13812345678");
    // One character above the limit of 252 that the message names.
    Find<QPlainTextEdit>("text").setPlainText(QString(253, u'好'));
    Click("发短信");
    ExpectMessage("252");
    Type("text", "今晚特价");
    till.FailAt("insert into sendSMS", 1);
    Click("发短信");
    ExpectMessage("数据库错误");
    Screenshot();
    Click("发短信");
    // Each number is there once, so the attempt that failed left no rows behind. The single number
    // comes first, and the empty and ten-digit entries are dropped.
    EXPECT_EQ(Texts(All("sendSMS"), "shouji"), QStringList({"13812345678", "13900000001", "13900000002"}));
}

}  // namespace
}  // namespace mensaro
