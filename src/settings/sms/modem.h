// A GSM modem on a serial port, which sends and receives short messages.
#pragma once

#include <QDateTime>
#include <QSerialPort>

#include <functional>
#include <memory>

#include "platform/error.h"
#include "settings/sms/pdu.h"

namespace mensaro {

class ECommsError : public Error {
public:
    using Error::Error;
};

// The status report on a message. ToCenterTime and SMSNO are empty unless it was sent from here.
struct SmsDelivery {
    QString RecFlag;
    QString ToCenterTime;
    QString ToUserTime;
    QString Phone;
    QString SMSNO;
};

// Its calls return when the modem has answered, but run the event loop meanwhile, so windows stay alive.
// The modem answers each command in turn with one final "OK" or error, so the n-th of them belongs to the
// n-th command: an answer that comes after its command gave up is taken for that one and never for a later
// command.
class TComm : public QObject {
public:
    static constexpr char kConnected[] = "设备连接成功";
    static constexpr char kNoReply[] = "-0";

    // In milliseconds.
    struct Timing {
        int set_up = 300;  // after opening, and after each command that prepares the modem
        int pause = 500;   // after a command whose reply is not awaited
        int retry = 600;
        int between_deletions = 1500;
        int read = 8000;
        int command = 20000;
        int send = 60000;
    };

    explicit TComm(std::function<QDateTime()> clock) : clock_(std::move(clock)) {}

    // Opens the port and brings the modem into PDU mode. Returns the outcome as a text for the user.
    QString Connect();
    // Also ends whatever is waiting for the modem.
    void ClosePort();
    bool IsOpen() const { return port_ && port_->isOpen(); }
    bool IsIdle() const { return !Busy; }
    void SetBaudRate(int baud);

    // `number` has 11 digits. Gives for each part the count of messages sent so far, joined by ","; a part
    // that failed for good ends the list with kNoReply when the modem did not answer, else with a negative
    // number, and the parts after it are not sent.
    QString SendSms(const QString& number, const QString& text);
    // Reports the unread messages that the modem holds, and deletes there those that were reported.
    void ReadStoredMessages();
    // Makes CSCA the modem's own centre number.
    void StoreCentre();

    bool PostCommData(const QByteArray& bytes);
    void WaitForFlag(int milliseconds, const bool& flag);

    QString CommName = "COM1";
    QString CSCA;
    Timing timing;
    // Gets every message read, whatever its sender or coding; the modem then deletes it, so that the SIM
    // never fills up with messages that nobody has seen.
    std::function<void(const ReceivedSms&)> OnReceiveSMS;
    std::function<void(const SmsDelivery&)> OnReceiveREP;
    std::function<void(const QByteArray&)> OnReceiveData;  // nothing is parsed without it
    int SentCount = 0;
    int StoredCount = 0;

private:
    class Occupied;

    // What the lines since the last "OK" or "ERROR" were about.
    enum class Reply { Other, Sent, Read, List };

    struct Sent {
        QString time;
        QString number;
        int count;
    };

    void OpenPort();
    void Wait(int milliseconds) { WaitForFlag(milliseconds, false); }
    void WaitUntil(int milliseconds, const std::function<bool()>& done);
    // Counts the command, so that its answer is known when it comes.
    void Post(const QByteArray& command);
    // Waits for the command's own answer, after bringing the modem back in step if an earlier one is still
    // due. True when it came, in time.
    bool Ask(const QByteArray& command, int patience);
    void Begin(const QByteArray& command);
    bool Await(int patience);
    bool Resynchronise();
    QString SendPart(const QString& number, const QByteArray& pdu, int attempts);
    void ReadPendingMessages();

    void Receive(const QByteArray& chunk);
    void ParseLine(const QByteArray& line);
    void FinishReply(bool ok);
    void TakePdu(const QByteArray& pdu);
    void TakeReport(const QByteArray& pdu);
    void ReportDelivery(const SmsStatusReport& report);

    std::function<QDateTime()> clock_;
    std::unique_ptr<QSerialPort> port_;
    int BaudRate = 115200;

    QByteArray RxBuffer;
    Reply reply_ = Reply::Other;
    bool pdu_follows_ = false;
    bool report_follows_ = false;  // a status report given directly, which may come in the middle of a reply
    bool pdu_taken_ = false;       // in the reply now coming in
    int listed_index_ = 0;

    qint64 commands_ = 0;  // posted since the port opened
    qint64 answers_ = 0;   // final answers received since then
    qint64 awaited_ = 0;   // the number of the command whose answer is awaited
    bool in_step_ = true;  // false while an answer may still be due to a command that stopped waiting
    bool answered_ = false;
    bool last_ok_ = false;   // the last final answer was "OK"
    bool prompted_ = false;  // the modem asks for the PDU
    struct Answer {
        bool ok = false;
        bool sent = false;       // "+CMGS:" came before the "OK"
        bool pdu_taken = false;  // a PDU of a read was decoded
    } answer_;

    bool OkSeen = false;
    bool Busy = false;
    bool RingSeen = false;
    QList<Sent> SentLog;
    QList<int> PendingReads;
    QList<int> DeleteList;
};

}  // namespace mensaro
