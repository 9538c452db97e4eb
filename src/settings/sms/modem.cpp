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
        Post(command);
        Wait(timing.set_up);
    }
    in_step_ = answers_ == commands_;
    return OkSeen ? kConnected : "设备连接失败";
}

void TComm::ClosePort() {
    if (IsOpen()) port_->close();
    RxBuffer.clear();
    PendingReads.clear();
    reply_ = Reply::Other;
    pdu_follows_ = pdu_taken_ = false;
    commands_ = answers_ = awaited_ = 0;
    in_step_ = true;
}

void TComm::SetBaudRate(int baud) {
    BaudRate = baud;
    if (IsOpen()) port_->setBaudRate(baud);
}

bool TComm::PostCommData(const QByteArray& bytes) {
    return IsOpen() && !bytes.isEmpty() && port_->write(bytes) == bytes.size();
}

void TComm::WaitForFlag(int milliseconds, const bool& flag) {
    WaitUntil(milliseconds, [&flag] { return flag; });
}

void TComm::WaitUntil(int milliseconds, const std::function<bool()>& done) {
    const QDeadlineTimer deadline(milliseconds);
    const auto over = [&] { return done() || !IsOpen() || deadline.hasExpired(); };
    if (over()) return;
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (over()) loop.quit();
    });
    poll.start(kPollMs);
    loop.exec();
}

void TComm::Post(const QByteArray& command) {
    if (PostCommData(command)) ++commands_;
}

bool TComm::Ask(const QByteArray& command, int patience) {
    if (!in_step_ && !Resynchronise()) return false;
    Begin(command);
    return Await(patience);
}

void TComm::Begin(const QByteArray& command) {
    answered_ = prompted_ = false;
    answer_ = {};
    awaited_ = commands_ + 1;
    Post(command);
}

bool TComm::Await(int patience) {
    WaitForFlag(patience, answered_);
    if (!answered_) in_step_ = false;
    return answered_;
}

// Once "AT" has its own "OK", every earlier answer has come. When the modem ends with an "OK" but has
// answered fewer commands than it was given, it dropped one, and is in step all the same. When it says
// nothing, whatever it still owes is given up, so that the next try can succeed.
bool TComm::Resynchronise() {
    const qint64 before = answers_;
    in_step_ = true;
    Begin("AT\r");
    if (Await(timing.command)) return true;
    const bool dropped = answers_ > before && last_ok_;
    answers_ = commands_;
    in_step_ = dropped;
    return dropped;
}

QString TComm::SendSms(const QString& number, const QString& text) {
    const QList<QByteArray> pdus = EncodeSms(number, text, QRandomGenerator::global()->bounded(256));
    const Occupied occupied(*this);
    QStringList outcomes;
    for (const QByteArray& pdu : pdus) {
        outcomes << SendPart(number, pdu, pdus.size() == 1 ? kAttemptsPerMessage : kAttemptsPerPart);
        if (outcomes.last().startsWith('-')) break;  // the rest would make no sense without it
    }
    return outcomes.join(',');
}

QString TComm::SendPart(const QString& number, const QByteArray& pdu, int attempts) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0) Wait(timing.retry);
        if (!in_step_ && !Resynchronise()) return kNoReply;
        // The PDU goes when the modem asks for it, or after a pause for a modem that does not ask.
        Begin(CommandWith("AT+CMGS=", SubmitLength(pdu)));
        WaitUntil(timing.pause, [this] { return answered_ || prompted_; });
        if (answered_) continue;  // refused before the PDU

        PostCommData(pdu + kEndOfPdu);
        if (!Await(timing.send)) return kNoReply;
        const Answer answer = answer_;
        if (answer.sent) SentLog << Sent{clock_().toString("yy-MM-dd HH:mm:ss"), number, SentCount};
        if (std::exchange(RingSeen, false)) Ask("AT+CHUP\r", timing.command);
        if (answer.sent) return QString::number(SentCount);
    }
    return QString::number(-QRandomGenerator::global()->bounded(11, 31));
}

void TComm::ReadStoredMessages() {
    const Occupied occupied(*this);
    DeleteList.clear();
    if (!Ask("AT+CMGL=0\r", timing.command)) DeleteList.clear();  // a list cut short is read again next time
    for (const int index : std::exchange(DeleteList, {})) {
        Ask(CommandWith("AT+CMGD=", index), timing.command);
        Wait(timing.between_deletions);
    }
}

void TComm::StoreCentre() {
    const Occupied occupied(*this);
    Ask("AT+CSCA=+" + CSCA.toLatin1() + '\r', timing.command);
}

void TComm::ReadPendingMessages() {
    if (Busy) return;
    const Occupied occupied(*this);
    while (!PendingReads.isEmpty()) {
        const int index = PendingReads.takeLast();
        // What could not be read stays in the modem.
        if (Ask(CommandWith("AT+CMGR=", index), timing.read) && answer_.ok && answer_.pdu_taken)
            Ask(CommandWith("AT+CMGD=", index), timing.command);
    }
}

}  // namespace mensaro
