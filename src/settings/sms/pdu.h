// Short messages as a GSM modem takes and gives them (3GPP TS 23.040), in hexadecimal text.
#pragma once

#include <QStringList>

#include <variant>

namespace mensaro {

struct ReceivedSms {
    QString Center;
    QString Phone;  // digits, or the name of an alphanumeric sender
    QString
        MSG;  // one part of a long message, without its header; empty for binary data or an unknown coding
    QString iTime;             // yy/mm/dd hh:mm:ss
    bool undecodable = false;  // its text is 8-bit data or in an unknown coding, so MSG is empty
};

struct SmsStatusReport {
    QString Center;
    QString Phone;
    QString iTime;  // yy-mm-dd hh:mm:ss
};

// The PDUs that carry `text` in UCS2 to a Chinese mobile number of 11 digits: one up to 70 UTF-16 units, else
// parts of 67 tied together by `reference`.
QList<QByteArray> EncodeSms(const QString& number, const QString& text, quint8 reference);

// How many messages EncodeSms makes of it.
int SmsPartCount(const QString& text);

// What AT+CMGS wants to know of one of those: its octets without the centre address.
int SubmitLength(const QByteArray& pdu);

// Throws for a PDU that is malformed or of another type.
std::variant<ReceivedSms, SmsStatusReport> DecodePdu(const QByteArray& pdu);

}  // namespace mensaro
