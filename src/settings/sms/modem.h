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

    // `number` has 11 digits. Gives for each part the count of messages sent so far, or a negative number,
    // joined by ","; or kNoReply.
    QString SendSms(const QString& number, const QString& text);
    // Reports the unread messages that the modem holds, and deletes them there.
    void ReadStoredMessages();
    // Makes CSCA the modem's own centre number.
    void StoreCentre();

    bool PostCommData(const QByteArray& bytes);
    void WaitForFlag(int milliseconds, const bool& flag);

    QString CommName = "COM1";
    QString CSCA;
    Timing timing;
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
    void Exchange(const QByteArray& command, int patience);
    QString SendPart(const QString& number, const QByteArray& pdu, int attempts);
    void ReadPendingMessages();

    void Receive(const QByteArray& chunk);
    void ParseLine(const QByteArray& line);
    void FinishReply(bool ok);
    void TakePdu(const QByteArray& pdu);
    void ReportDelivery(const SmsStatusReport& report);

    std::function<QDateTime()> clock_;
    std::unique_ptr<QSerialPort> port_;
    int BaudRate = 115200;

    QByteArray RxBuffer;
    Reply reply_ = Reply::Other;
    bool pdu_follows_ = false;
    bool pdu_taken_ = false;
    bool answered_ = false;
    int listed_index_ = 0;

    QString ReplyText;  // "YES", "NO", or empty before a reply
    bool ReplyArrived = false;
    bool OkSeen = false;
    bool Busy = false;
    bool RingSeen = false;
    QList<Sent> SentLog;
    QList<int> PendingReads;
    QList<int> DeleteList;
};

}  // namespace mensaro
