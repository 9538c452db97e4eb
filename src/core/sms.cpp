#include "core/sms.h"

#include <QRegularExpression>

namespace mensaro {

QString FillSmsTemplate(const QString& text, const Row& values) {
    static const QRegularExpression kPlaceholder(R"(\[(\S+?)\])");
    QString filled;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : kPlaceholder.globalMatch(text)) {
        if (!values.Has(match.captured(1))) continue;
        filled += text.mid(position, match.capturedStart() - position) + values.Text(match.captured(1));
        position = match.capturedEnd();
    }
    return filled + text.mid(position);
}

void QueueSms(Tdm& dm, const QString& phone, const QString& text) {
    dm.db.Insert("sendSMS", {{"shouji", phone}, {"info", text}, {"riqi", dm.Now()}, {"flag", "未发"}});
}

void QueueEventSms(Tdm& dm, const QString& event, const QString& phone, const Row& values) {
    if (!dm.ini.ReadBool("SMSInfo", event)) return;
    QueueSms(dm, phone, FillSmsTemplate(dm.ini.ReadString("SMSInfo", event + "info"), values));
}

}  // namespace mensaro
