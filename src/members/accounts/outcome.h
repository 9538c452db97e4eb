// The steps that follow a booking. It is committed by then, so their failures are only warnings.
#pragma once

#include "core/tdm.h"

namespace mensaro {

struct BookingOutcome {
    void Try(const QString& failure, const std::function<void()>& step);
    void Log(Tdm& dm, const QString& kind, const QString& content);
    // To the member of that row of hy, if they have a phone. Their name, card number and the time are filled
    // in.
    void Notify(Tdm& dm, const QString& event, const Row& member, const Row& values);

    int id = 0;  // of the row that was written
    QStringList warnings = {};
};

}  // namespace mensaro
