/*
 * Builds one row of two labelled date pickers, fills both from a DayRange and reads them back as
 * one.
 */
#include "platform/ui/date_range_edit.h"

#include <QBoxLayout>

#include "platform/ui/fields.h"
#include "platform/ui/look.h"

namespace mensaro {

DateRangeEdit::DateRangeEdit(const DayRange& days, const QString& from_label, const QString& to_label)
    : from_(NewDateEdit("from", days.from)), to_(NewDateEdit("to", days.to)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(4);
    for (QWidget* part : QList<QWidget*>{NewLabel(from_label), from_, NewLabel(to_label), to_})
        layout->addWidget(part);
    // Keeps the row at its size hint, so that a wider parent layout does not stretch the pickers.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DateRangeEdit::SetDays(const DayRange& days) {
    from_->setDate(days.from);
    to_->setDate(days.to);
}

}  // namespace mensaro
