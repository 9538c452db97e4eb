#include "settings/sms/bulk_sms.h"

#include <QRegularExpression>

#include "core/sms.h"

namespace mensaro {

QStringList CollectSmsNumbers(const QString& single, const QString& list) {
    QStringList numbers = QStringList{single} + list.split('\n');
    numbers.removeIf([](const QString& line) { return line.size() < kMobileNumberLength; });
    return numbers;
}

void QueueBulkSms(Tdm& dm, const QStringList& numbers, const QString& text) {
    constexpr int kLongestText = 252;
    if (text.size() > kLongestText) throw Refusal(QString("发送内容不能超过%1个字").arg(kLongestText));
    Transaction transaction(dm.db);
    for (const QString& number : numbers) QueueSms(dm, number, text);
    transaction.Commit();
}

BulkSmsOutcome SendBulkSms(TComm& modem, const QStringList& numbers, const QString& text) {
    static const QRegularExpression kMobileNumber(R"(\A[0-9]{11}\z)");
    BulkSmsOutcome outcome;
    for (const QString& line : numbers) {
        const QString number = line.trimmed();
        const QString result = kMobileNumber.match(number).hasMatch() ? modem.SendSms(number, text) : "-";
        if (result.contains('-')) outcome.failed << number;
        if (result == TComm::kNoReply) outcome.modem_silent = true;
    }
    return outcome;
}

}  // namespace mensaro
