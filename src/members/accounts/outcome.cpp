/*
 * Runs the steps after a booking through Try, which turns an Error into a warning on the outcome;
 * Log and Notify each wrap one such step.
 */
#include "members/accounts/outcome.h"

#include "core/logs.h"
#include "core/sms.h"

namespace mensaro {

void BookingOutcome::Try(const QString& failure, const std::function<void()>& step) {
    try {
        // An exception that is not an Error leaves Try and reaches the caller.
        step();
    } catch (const Error& error) {
        warnings << "操作已完成，但" + failure + "\n" + error.Text();
    }
}

void BookingOutcome::Log(Tdm& dm, const QString& kind, const QString& content) {
    Try("操作日志写入失败", [&] { WriteOperationLog(dm, kind, content); });
}

void BookingOutcome::Notify(Tdm& dm, const QString& event, const Row& member, const Row& values) {
    const QString phone = member.Text("dianhua");
    if (phone.isEmpty()) return;
    const Row common{{"会员姓名", member["mingcheng"]}, {"会员卡号", member["cardno"]}, {"时间", dm.Now()}};
    Try("短信发送失败", [&] { QueueEventSms(dm, event, phone, common.With(values)); });
}

}  // namespace mensaro
