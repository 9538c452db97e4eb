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
    BulkSmsOutcome outcome{.parts = SmsPartCount(text)};
    for (const QString& line : numbers) {
        const QString number = line.trimmed();
        const QString result = kMobileNumber.match(number).hasMatch() ? modem.SendSms(number, text) : "-";
        if (!result.contains('-')) continue;
        outcome.failed << number;
        outcome.parts_sent << result.count(',');  // the parts before the one that failed
        if (result == TComm::kNoReply) outcome.modem_silent = true;
    }
    return outcome;
}

QString SmsOutcomeText(const BulkSmsOutcome& outcome) {
    constexpr int kFailedNumbersShown = 10;
    if (outcome.failed.isEmpty()) return "短信发送成功";
    QStringList lines;
    for (int i = 0; i < std::min<int>(outcome.failed.size(), kFailedNumbersShown); ++i) {
        const int sent = outcome.parts_sent.value(i);
        lines << outcome.failed[i] + (sent > 0
                                          ? QString("（只收到前%1条，共%2条）").arg(sent).arg(outcome.parts)
                                          : QString());
    }
    if (lines.size() < outcome.failed.size()) lines << QString("等 %1 个号码").arg(outcome.failed.size());
    return (outcome.modem_silent ? "设备未连接成功\n" : "短信发送失败\n") + lines.join('\n');
}

}  // namespace mensaro
