// Text messages to members: templates with placeholders, and the queue of the companion sender.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// Each is the key of its switch in [SMSInfo] of sys.ini; its template's key adds "info".
namespace sms_event {
inline constexpr char kCardIssued[] = "bk";
inline constexpr char kTopUp[] = "cz";
inline constexpr char kCheckout[] = "xf";
inline constexpr char kTransfer[] = "zz";
inline constexpr char kReservation[] = "yd";
inline constexpr char kRedemption[] = "dhjf";
inline constexpr char kCouponChange[] = "xgdzq";
}  // namespace sms_event

// Replaces each "[name]" that `values` knows. Other brackets stay, and values are not searched in turn.
QString FillSmsTemplate(const QString& text, const Row& values);

void QueueSms(Tdm& dm, const QString& phone, const QString& text);
// Queues the event's template, filled, when the event is switched on.
void QueueEventSms(Tdm& dm, const QString& event, const QString& phone, const Row& values);

}  // namespace mensaro
