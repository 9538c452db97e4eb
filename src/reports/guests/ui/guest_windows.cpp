/*
 * Builds the windows that show guest and table counts in grids and charts. Each statistics window
 * creates its widgets, hands OnQuery a callback that fills them, and calls RunQuery last, because
 * the callback needs both the widgets and the date field. The callbacks hold copies of the widget
 * pointers and read the date anew on each run. They use the member dm_, since [=] would copy the
 * object behind the reference dm. The pie of table states has no callback and is filled once, on
 * construction.
 */
#include "reports/guests/ui/guest_windows.h"

#include <QStyledItemDelegate>

#include "reports/common/ui/chart_view.h"
#include "reports/guests/guest_counts.h"

namespace mensaro {
namespace {

constexpr QColor kDepartures(0x2E, 0x9E, 0x44);
constexpr QColor kSaturday(0xFF, 0xF6, 0xCC);
constexpr QColor kSunday(0xFA, 0xD4, 0xF0);

// Gives a whole column a background.
class Tint : public QStyledItemDelegate {
public:
    Tint(QColor color, QObject* parent) : QStyledItemDelegate(parent), color_(color) {}

protected:
    // The base call comes first because it fills the option from the model and would overwrite the
    // colour. Without the focus flag no focus frame is drawn over the tinted cell.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& cell) const override {
        QStyledItemDelegate::initStyleOption(option, cell);
        option->backgroundBrush = color_;
        option->state.setFlag(QStyle::State_HasFocus, false);
    }

private:
    const QColor color_;
};

// The format hides the day, but the value still holds one. The month queries accept any day of the
// month.
QDateEdit* NewMonthEdit(QDate today) {
    QDateEdit* edit = NewDateEdit("month", DayRange::Month(today).from);
    edit->setDisplayFormat("yyyy-MM");
    return edit;
}

Columns TableColumns() {
    return {TextColumn("lx", "台位类型").Footer("合计："), TextColumn("zbh", "台位编号")};
}

ChartView::Line Arrivals() {
    return {"jdrs", "进店人数", colors::kAlert};
}

}  // namespace

Tck_rs_frm::Tck_rs_frm(Tdm& dm, QWidget* parent) : StatisticsWindow(dm, "ck_rs_frm", "日客流量统计", parent) {
    DataGrid* grid = AddPage("列表", new DataGrid("grid", {TextColumn("sj", "时间(小时)").Footer("合计："),
                                                           NumberColumn("jdrs", "进店人数").Sum(),
                                                           NumberColumn("ldrs", "离店人数").Sum()}));
    auto* chart = new ChartView("chart", "客流量统计");
    AddPage("图标", nullptr, chart);
    QDateEdit* day = Bar().AddField("日期：", NewDateEdit("day", dm.Today()));
    OnQuery([=, this] {
        grid->SetRows(QueryGuestsByHour(dm_, day->date()));
        chart->ShowLines(grid->AllRows(), "sj", {Arrivals(), {"ldrs", "离店人数", kDepartures}});
    });
    RunQuery();
}

Tck_rsts_frm::Tck_rsts_frm(Tdm& dm, QWidget* parent)
    : StatisticsWindow(dm, "ck_rsts_frm", "月客流量统计", parent) {
    DataGrid* grid = AddPage("列表", new DataGrid("grid", {TextColumn("sj", "日期(天数)").Footer("合计："),
                                                           NumberColumn("jdrs", "进店人数").Sum()}));
    auto* chart = new ChartView("chart", "客流量统计");
    AddPage("图标", nullptr, chart);
    QDateEdit* month = Bar().AddField("月份：", NewMonthEdit(dm.Today()));
    OnQuery([=, this] {
        grid->SetRows(QueryGuestsByDay(dm_, month->date()));
        chart->ShowLines(grid->AllRows(), "sj", {Arrivals()});
    });
    RunQuery();
}

Ttw_sytj_frm::Ttw_sytj_frm(Tdm& dm, QWidget* parent)
    : StatisticsWindow(dm, "tw_sytj_frm", "台位使用情况", parent) {
    DataGrid* grid = AddGrid(TableColumns());
    QDateEdit* month = Bar().AddField("统计时间：", NewMonthEdit(dm.Today()));
    OnQuery([=, this] {
        Columns columns = TableColumns();
        // The columns are rebuilt on each query because months differ in length: a February of 28
        // days gives 28 day columns after the two fixed ones. Fields count from 0 and titles from
        // 1, so DayCountField(0) stands under "1".
        for (int day = 0; day < month->date().daysInMonth(); ++day)
            columns << NumberColumn(DayCountField(day), QString::number(day + 1)).Sum();
        grid->SetColumns(columns);
        grid->SetRows(QueryTableUse(dm_, month->date()));
    });
    RunQuery();
}

Ttw_ydtj_frm::Ttw_ydtj_frm(Tdm& dm, QWidget* parent)
    : StatisticsWindow(dm, "tw_ydtj_frm", "台位30天预订情况", parent) {
    DataGrid* grid = AddGrid(TableColumns());
    // The view does not take ownership of a delegate, so the window is the parent. Both are made
    // once and reused by later queries.
    const QHash<int, Tint*> weekend = {{Qt::Saturday, new Tint(kSaturday, this)},
                                       {Qt::Sunday, new Tint(kSunday, this)}};
    QDateEdit* first = Bar().AddField("日期：", NewDateEdit("day", dm.Today()));
    OnQuery([=, this] {
        Columns columns = TableColumns();
        for (int day = 0; day < kReservationOutlookDays; ++day) {
            const QDate date = first->date().addDays(day);
            // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Wednesday the 15th takes
            // index 2 and is titled "15|三".
            const QChar weekday = QString("一二三四五六日").at(date.dayOfWeek() - Qt::Monday);
            // Before the append, columns.size() is the index of the column about to be added. On
            // working days value() returns null, which removes a tint left there by a query with
            // another first date.
            grid->View()->setItemDelegateForColumn(columns.size(), weekend.value(date.dayOfWeek()));
            columns << NumberColumn(DayCountField(day), QString("%1|%2").arg(date.day()).arg(weekday)).Sum();
        }
        grid->SetColumns(columns);
        grid->SetRows(QueryComingReservations(dm_, first->date()));
    });
    RunQuery();
}

Tzyzt_frm::Tzyzt_frm(Tdm& dm, QWidget* parent) : Window("zyzt_frm", "资源状态", parent) {
    Add(new ChartView("chart", "台位状态"), 1)->ShowPie(QueryTableStates(dm), "zt", "total");
    resize(820, 560);
}

}  // namespace mensaro
