// Two date pickers, "从：" and "到：", named "from" and "to".
#pragma once

#include <QDateEdit>

#include "platform/text/dates.h"

namespace mensaro {

class DateRangeEdit : public QWidget {
public:
    explicit DateRangeEdit(const DayRange& days, const QString& from_label = "从：",
                           const QString& to_label = "到：");

    DayRange Days() const { return {from_->date(), to_->date()}; }
    void SetDays(const DayRange& days);

private:
    QDateEdit* from_;
    QDateEdit* to_;
};

}  // namespace mensaro
