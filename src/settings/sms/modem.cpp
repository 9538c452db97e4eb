// What is said to the modem. modem_replies.cpp takes in what it says.
#include "settings/sms/modem.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTimer>

#include "platform/devices/ports.h"

namespace mensaro {
namespace {

constexpr int kAttemptsPerMessage = 5;
constexpr int kAttemptsPerPart = 6;
constexpr int kPollMs = 10;
constexpr char kEndOfPdu[] = "\x1AZ";

QByteArray CommandWith(const char* name, int number) {
    return name + QByteArray::number(number) + '\r';
}

}  // namespace

// Keeps the reads of announced messages from cutting into a conversation; they start when it ends.
class TComm::Occupied {
public:
    explicit Occupied(TComm& comm) : comm_(comm) { comm_.Busy = true; }
    ~Occupied() {
        comm_.Busy = false;
        if (!comm_.PendingReads.isEmpty()) QTimer::singleShot(0, &comm_, &TComm::ReadPendingMessages);
    }

private:
    TComm& comm_;
};

void TComm::OpenPort() {
    if (IsOpen()) throw ECommsError("This serial port already opened");
    try {
        port_ = OpenSerialPort(CommName, BaudRate);
    } catch (const Error&) {
        throw ECommsError("Error opening serial port");
    }
    port_->setFlowControl(QSerialPort::SoftwareControl);
    port_->setDataTerminalReady(true);
    port_->setRequestToSend(true);
    port_->clear();
    connect(port_.get(), &QSerialPort::readyRead, this, [this] { Receive(port_->readAll()); });
}

QString TComm::Connect() {
    OkSeen = false;
    try {
        OpenPort();
    } catch (const ECommsError&) {
        return "设备连接失败";
    }
    const Occupied occupied(*this);
    Wait(timing.set_up);
    const QByteArray set_clock = "AT+CCLk= \"" + clock_().toString("yy/MM/dd,HH:mm:ss").toLatin1() + "\"\r";
    for (const QByteArray& command :
         QList<QByteArray>{"ATE0\r", "AT+CMGF=0\r", "AT+CNMI=2,1,0,0,1\r", set_clock}) {
        PostCommData(command);
        Wait(timing.set_up);
    }
    return OkSeen ? kConnected : "设备连接失败";
}

void TComm::ClosePort() {
    if (IsOpen()) port_->close();
    RxBuffer.clear();
    PendingReads.clear();
    reply_ = Reply::Other;
    pdu_follows_ = false;
}

void TComm::SetBaudRate(int baud) {
    BaudRate = baud;
    if (IsOpen()) port_->setBaudRate(baud);
}

bool TComm::PostCommData(const QByteArray& bytes) {
    return IsOpen() && !bytes.isEmpty() && port_->write(bytes) == bytes.size();
}

void TComm::WaitForFlag(int milliseconds, const bool& flag) {
    const QDeadlineTimer deadline(milliseconds);
    const auto over = [&] { return flag || !IsOpen() || deadline.hasExpired(); };
    if (over()) return;
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (over()) loop.quit();
    });
    poll.start(kPollMs);
    loop.exec();
}

// Waits for "OK" or "ERROR".
void TComm::Exchange(const QByteArray& command, int patience) {
    OkSeen = answered_ = pdu_taken_ = false;
    PostCommData(command);
    WaitForFlag(patience, answered_);
}

QString TComm::SendSms(const QString& number, const QString& text) {
    const QList<QByteArray> pdus = EncodeSms(number, text, QRandomGenerator::global()->bounded(256));
    const Occupied occupied(*this);
    QStringList outcomes;
    for (const QByteArray& pdu : pdus) {
        outcomes << SendPart(number, pdu, pdus.size() == 1 ? kAttemptsPerMessage : kAttemptsPerPart);
    }
    return outcomes.last() == kNoReply ? kNoReply : outcomes.join(',');
}

QString TComm::SendPart(const QString& number, const QByteArray& pdu, int attempts) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0) Wait(timing.retry);
        ReplyText.clear();
        ReplyArrived = false;
        PostCommData(CommandWith("AT+CMGS=", SubmitLength(pdu)));
        Wait(timing.pause);
        if (ReplyText == "NO") continue;  // the modem is not listening for a PDU

        ReplyArrived = false;
        PostCommData(pdu + kEndOfPdu);
        WaitForFlag(timing.send, ReplyArrived);
        if (!ReplyArrived) return kNoReply;

        const bool sent = ReplyText == "YES";
        if (sent) SentLog << Sent{clock_().toString("yy-MM-dd HH:mm:ss"), number, SentCount};
        if (std::exchange(RingSeen, false)) Exchange("AT+CHUP\r", timing.pause);
        if (sent) return QString::number(SentCount);
    }
    return QString::number(-QRandomGenerator::global()->bounded(11, 31));
}

void TComm::ReadStoredMessages() {
    const Occupied occupied(*this);
    Exchange("AT+CMGL=0\r", timing.command);
    for (const int index : std::exchange(DeleteList, {})) {
        PostCommData(CommandWith("AT+CMGD=", index));
        Wait(timing.between_deletions);
    }
}

void TComm::StoreCentre() {
    const Occupied occupied(*this);
    Exchange("AT+CSCA=+" + CSCA.toLatin1() + '\r', timing.command);
}

void TComm::ReadPendingMessages() {
    if (Busy) return;
    const Occupied occupied(*this);
    while (!PendingReads.isEmpty()) {
        const int index = PendingReads.takeLast();
        Exchange(CommandWith("AT+CMGR=", index), timing.read);
        // What could not be read stays in the modem.
        if (OkSeen && pdu_taken_) Exchange(CommandWith("AT+CMGD=", index), timing.pause);
    }
}

}  // namespace mensaro
