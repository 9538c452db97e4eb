// A titled chart of rows: a pie, bars or lines.
#pragma once

#include <QChartView>

#include "platform/db/row.h"

namespace mensaro {

// `label` and `value` name fields of the rows. Each call replaces what was shown.
class ChartView : public QChartView {
public:
    struct Line {
        QString value;
        QString name;
        QColor color;
    };

    ChartView(const QString& name, const QString& title);

    // Each slice shows its label, value and share.
    void ShowPie(const Rows& rows, const QString& label, const QString& value);
    void ShowBars(const Rows& rows, const QString& label, const QString& value);
    void ShowLines(const Rows& rows, const QString& label, const QList<Line>& lines);

private:
    void Clear(bool no_data);
    void AddAxes(const Rows& rows, const QString& label, const QStringList& values);

    const QString title_;
};

}  // namespace mensaro
