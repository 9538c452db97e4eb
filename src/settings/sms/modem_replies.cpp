// What the modem says, taken line by line however the port cuts it into chunks.
#include <QTimer>

#include "settings/sms/modem.h"

namespace mensaro {
namespace {

int LastNumber(const QByteArray& line) {
    return line.split(',').last().trimmed().toInt();
}

int FirstNumber(const QByteArray& line) {
    return line.mid(line.indexOf(':') + 1).split(',').first().trimmed().toInt();
}

}  // namespace

void TComm::Receive(const QByteArray& chunk) {
    if (!OnReceiveData) return;
    OnReceiveData(chunk);
    QList<QByteArray> lines = RxBuffer.append(chunk).replace('\r', '\n').split('\n');
    RxBuffer = lines.takeLast();
    for (const QByteArray& line : lines) {
        if (!line.trimmed().isEmpty()) ParseLine(line.trimmed());
    }
    // The prompt for a PDU ends no line.
    if (RxBuffer.trimmed() == ">") {
        RxBuffer.clear();
        prompted_ = true;
    }
}

void TComm::ParseLine(const QByteArray& line) {
    if (line == "OK" || line.contains("ERROR")) {
        FinishReply(line == "OK");
    } else if (line == "RING") {
        RingSeen = true;
    } else if (std::exchange(report_follows_, false)) {
        TakeReport(line);
    } else if (line.startsWith("+CDS:")) {
        report_follows_ = true;
    } else if (line.contains("+CMTI:") || line.contains("+CDSI:")) {
        PendingReads << LastNumber(line);
        QTimer::singleShot(0, this, &TComm::ReadPendingMessages);
    } else if (line.contains("+CPMS:")) {
        StoredCount = LastNumber(line);
    } else if (line.contains("+CMGS:")) {
        reply_ = Reply::Sent;
    } else if (line.contains("+CMGR:") || line.contains("+CMGL:")) {
        reply_ = line.contains("+CMGR:") ? Reply::Read : Reply::List;
        listed_index_ = FirstNumber(line);
        pdu_follows_ = true;
    } else if (std::exchange(pdu_follows_, false)) {
        TakePdu(line);
    }
}

void TComm::FinishReply(bool ok) {
    const bool sent = ok && reply_ == Reply::Sent;
    if (ok) OkSeen = true;
    last_ok_ = ok;
    if (sent) ++SentCount;  // also when its command had stopped waiting: the message went
    if (++answers_ == awaited_) {
        answer_ = {.ok = ok, .sent = sent, .pdu_taken = pdu_taken_};
        answered_ = true;
    }
    reply_ = Reply::Other;
    pdu_follows_ = pdu_taken_ = false;
}

void TComm::TakePdu(const QByteArray& pdu) {
    std::variant<ReceivedSms, SmsStatusReport> decoded;
    try {
        decoded = DecodePdu(pdu);
    } catch (const Error&) {
        return;  // not taken, so it stays in the modem
    }
    if (const auto* message = std::get_if<ReceivedSms>(&decoded)) {
        if (!OnReceiveSMS) return;
        OnReceiveSMS(*message);
    } else if (reply_ == Reply::Read) {
        ReportDelivery(std::get<SmsStatusReport>(decoded));
    }
    pdu_taken_ = true;
    if (reply_ == Reply::List) DeleteList << listed_index_;
}

void TComm::TakeReport(const QByteArray& pdu) {
    try {
        if (const auto decoded = DecodePdu(pdu); std::holds_alternative<SmsStatusReport>(decoded))
            ReportDelivery(std::get<SmsStatusReport>(decoded));
    } catch (const Error&) {
        // nothing to report
    }
}

void TComm::ReportDelivery(const SmsStatusReport& report) {
    SmsDelivery delivery{.RecFlag = "SMS", .ToUserTime = report.iTime, .Phone = report.Phone};
    if (const auto sent = std::ranges::find(SentLog, report.Phone, &Sent::number); sent != SentLog.end()) {
        delivery.ToCenterTime = sent->time;
        delivery.SMSNO = QString::number(sent->count);
        SentLog.erase(sent);
    }
    if (OnReceiveREP) OnReceiveREP(delivery);
}

}  // namespace mensaro
