/*
 * Draws rows as a pie, bars or lines in a Qt chart. Each Show method goes through Clear, which
 * removes the old series and axes and sets the title, and then adds its own series. Bars and lines
 * finish with AddAxes, which attaches the axes to the series it finds in the chart, so the series
 * have to be added before it.
 */
#include "reports/common/ui/chart_view.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QLineSeries>
#include <QPieSeries>
#include <QValueAxis>

#include <array>

#include "platform/text/numbers.h"
#include "platform/ui/look.h"

namespace mensaro {
namespace {

constexpr std::array kSliceColors = {colors::kAccent,          QColor(0xE0, 0x8E, 0x2B),
                                     QColor(0x3B, 0x78, 0xB5), QColor(0xB8, 0x4A, 0x62),
                                     QColor(0x7D, 0x63, 0xA8), QColor(0x8A, 0x96, 0x9C)};
constexpr int kMostLabelledBars = 35;
constexpr int kMostLevelMarks = 10;  // more than these stand upright
constexpr int kLabelCharactersAcross = 80;

// Point i lies at i. Where not all labels fit, every second, third ... is shown.
QCategoryAxis* NewLabelAxis(const QStringList& labels) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The first label lies at 0, so its category has to begin below that.
    axis->setStartValue(-1);
    axis->setTruncateLabels(false);
    axis->setGridLineVisible(false);
    // Up to 79 characters in all give a step of 1. With 200 the step is 3, and the labels of rows
    // 0, 3 and 6 are shown, still at their own positions.
    const qsizetype step = 1 + labels.join("").size() / kLabelCharactersAcross;
    for (qsizetype i = 0; i < labels.size(); i += step) axis->append(labels[i], i);
    return axis;
}

}  // namespace

ChartView::ChartView(const QString& name, const QString& title) : title_(title) {
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    QFont heading = font();
    heading.setBold(true);
    heading.setPixelSize(18);
    chart()->setTitleFont(heading);
    chart()->setTitleBrush(colors::kInk);
    chart()->setBackgroundRoundness(0);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->legend()->setFont(font());
}

// removeAllSeries deletes the series, but removeAxis hands the axis back to the caller, hence the
// delete. The legend stays hidden unless ShowLines shows it again.
void ChartView::Clear(bool no_data) {
    chart()->removeAllSeries();
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    chart()->legend()->hide();
    chart()->setTitle(no_data ? title_ + "（没有数据）" : title_);
}

void ChartView::ShowPie(const Rows& rows, const QString& label, const QString& value) {
    auto* pie = new QPieSeries;
    for (const Row& row : rows) {
        // Values of 0 or less get no slice, so the shares refer to the remaining ones: 30, -5 and
        // 10 give 75.0% and 25.0%. Labels are escaped because Qt draws them as rich text, where a
        // "<" would start a tag.
        if (row.Number(value) > 0) pie->append(row.Text(label).toHtmlEscaped(), row.Number(value));
    }
    // The pie is filled before clearing because rows without a positive value also count as no
    // data.
    Clear(pie->isEmpty());
    chart()->addSeries(pie);
    for (int i = 0; i < pie->count(); ++i) {
        QPieSlice* slice = pie->slices().at(i);
        slice->setLabel(QString("%1 %2（%3%）")
                            .arg(slice->label(), FormatNumber(slice->value()),
                                 FormatFixed(100 * slice->percentage(), 1)));
        // From the seventh slice on the colours repeat.
        slice->setColor(kSliceColors[i % kSliceColors.size()]);
        slice->setLabelFont(font());
        slice->setLabelColor(colors::kInk);
        slice->setLabelVisible();
    }
}

void ChartView::ShowBars(const Rows& rows, const QString& label, const QString& value) {
    Clear(rows.isEmpty());
    if (rows.isEmpty()) return;
    auto* set = new QBarSet(title_);
    for (const Row& row : rows) set->append(RoundTo(row.Number(value)));
    auto* bars = new QBarSeries;
    bars->append(set);
    // Up to 10 bars have level figures, 11 to 35 upright ones, and more than 35 none.
    bars->setLabelsVisible(rows.size() <= kMostLabelledBars);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    // These are significant digits; Qt's default of 6 would shorten 1234567.89.
    bars->setLabelsPrecision(10);
    if (rows.size() > kMostLevelMarks) bars->setLabelsAngle(-90);
    chart()->addSeries(bars);
    // Set once the series is in the chart, whose theme also colours series as they are added.
    set->setColor(colors::kAccent);
    set->setBorderColor(colors::kAccent);
    set->setLabelColor(colors::kInk);
    AddAxes(rows, label, {value});
}

void ChartView::ShowLines(const Rows& rows, const QString& label, const QList<Line>& lines) {
    Clear(rows.isEmpty());
    if (rows.isEmpty()) return;
    QStringList values;
    for (const Line& line : lines) {
        auto* series = new QLineSeries;
        series->setName(line.name);
        for (int i = 0; i < rows.size(); ++i) series->append(i, rows[i].Number(line.value));
        chart()->addSeries(series);
        series->setPen(QPen(line.color, 2));
        series->setPointsVisible(rows.size() == 1);  // one point makes no line
        values << line.value;
    }
    chart()->legend()->show();
    AddAxes(rows, label, values);
}

void ChartView::AddAxes(const Rows& rows, const QString& label, const QStringList& values) {
    QCategoryAxis* across = NewLabelAxis(Texts(rows, label));
    // Starting from 0 and 1 keeps zero on the axis and gives it a height even if the figures are
    // all 0.
    double least = 0;
    double most = 1;
    for (const Row& row : rows) {
        for (const QString& value : values) {
            least = std::min(least, row.Number(value));
            most = std::max(most, row.Number(value));
        }
    }
    auto* up = new QValueAxis;
    up->setLabelFormat("%.10g");
    up->setTruncateLabels(false);

    chart()->addAxis(across, Qt::AlignBottom);
    chart()->addAxis(up, Qt::AlignLeft);
    for (QAbstractSeries* series : chart()->series()) {
        series->attachAxis(across);
        series->attachAxis(up);
    }
    // Half a step is left at either end, so that the first and last bars are not cut: 7 rows span
    // -0.5 to 6.5.
    across->setRange(-0.5, rows.size() - 0.5);
    constexpr double kRoomForMarks = 1.25;
    // Figures from -20 to 80 give -25 to 100, which leaves space for the labels at the bars' ends;
    // applyNiceNumbers then rounds the range.
    up->setRange(least * kRoomForMarks, most * kRoomForMarks);
    up->applyNiceNumbers();
}

}  // namespace mensaro
