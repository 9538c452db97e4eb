// One text to many numbers: through the modem, or into the queue of the companion sender.
#pragma once

#include "core/tdm.h"
#include "settings/sms/modem.h"

namespace mensaro {

inline constexpr int kMobileNumberLength = 11;

// The single number and then the list's lines, without those too short to be a mobile number.
QStringList CollectSmsNumbers(const QString& single, const QString& list);

// All rows or none. Refuses a text that is too long for the queue.
void QueueBulkSms(Tdm& dm, const QStringList& numbers, const QString& text);

struct BulkSmsOutcome {
    QStringList failed;         // the numbers
    QList<int> parts_sent;      // to each of them, of a long text sent in parts
    int parts = 1;              // of the text
    bool modem_silent = false;  // to a number that got nothing
};

// A line that is not 11 digits counts as failed and never reaches the modem.
BulkSmsOutcome SendBulkSms(TComm& modem, const QStringList& numbers, const QString& text);

// For the user: success, or the numbers that failed and the parts that each got all the same.
QString SmsOutcomeText(const BulkSmsOutcome& outcome);

}  // namespace mensaro
