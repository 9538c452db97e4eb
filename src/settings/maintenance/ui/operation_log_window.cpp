#include "settings/maintenance/ui/operation_log_window.h"

namespace mensaro {
namespace {

constexpr int kFromRole = Qt::UserRole;
constexpr int kToRole = Qt::UserRole + 1;
constexpr int kTreeWidth = 210;

QList<std::pair<QString, DayRange>> Presets(QDate today) {
    return {{"今天", DayRange::Day(today)},
            {"昨天", DayRange::Day(today.addDays(-1))},
            {"前天", DayRange::Day(today.addDays(-2))},
            {"最近7天", {today.addDays(-7), today}},
            {"最近1月", {today.addDays(-30), today}},
            {"本月", {DayRange::Month(today).from, today}},
            {"上月", DayRange::Month(today.addMonths(-1))},
            {"所有时间", {QDate(1990, 1, 1), today}}};
}

// The parent's last child when that stands for these days, else a new one.
QTreeWidgetItem* NodeFor(QTreeWidgetItem* parent, const QString& text, const DayRange& days) {
    QTreeWidgetItem* node = parent->child(parent->childCount() - 1);
    if (node && node->data(0, kFromRole) == days.from) return node;
    node = new QTreeWidgetItem(parent, {text});
    node->setData(0, kFromRole, days.from);
    node->setData(0, kToRole, days.to);
    return node;
}

}  // namespace

Trecord_frm::Trecord_frm(Tdm& dm, QWidget* parent)
    : QueryWindow(dm, "record_frm", "系统日志", parent),
      dm_(dm),
      operator_(Bar().AddField("操作员：", new ChoiceBox("zymc", QStringList{"全部"} + OperatorNames(dm)))),
      grid_(new DataGrid("grid", {TextColumn("zymc", "操作员"), TextColumn("leixing", "操作类型"),
                                  TextColumn("content", "操作内容"), TimeColumn("riqi", "操作时间")})) {
    AddDateRange(DayRange::Day(dm.Today()));
    AddPresets();
    OnQuery([this] { Query(); });
    const auto clear = [this] { ClearShown(); };
    AddButton("清除", clear, "delete");
    AddExport();
    AddButton("关闭", [this] { reject(); });
    AddPage({}, grid_, SideBySide({NewDayTree(), {grid_, 1}}));
    RunQuery();
}

void Trecord_frm::AddPresets() {
    QMenu* menu = Bar().AddMenu("时间段", "calendar");
    for (const auto& preset : Presets(dm_.Today())) {
        AddAction(menu, preset.first, [this, days = preset.second] { ShowDays(days); });
    }
}

QTreeWidget* Trecord_frm::NewDayTree() {
    const QList<OperationLogDay> days = OperationLogDays(dm_);
    auto* tree = Named("tree", new QTreeWidget);
    tree->setHeaderHidden(true);
    tree->setFixedWidth(kTreeWidth);
    QTreeWidgetItem* month = nullptr;
    for (const auto& [day, entries] : days) {
        QTreeWidgetItem* year = NodeFor(tree->invisibleRootItem(), QString::number(day.year()),
                                        {QDate(day.year(), 1, 1), QDate(day.year(), 12, 31)});
        month = NodeFor(year, QString::number(day.month()), DayRange::Month(day));
        NodeFor(month, QString("%1(%2条记录)").arg(day.toString("dd")).arg(entries), DayRange::Day(day));
    }
    for (QTreeWidgetItem* latest = month; latest; latest = latest->parent()) latest->setExpanded(true);

    for (const auto signal : {&QTreeWidget::itemClicked, &QTreeWidget::itemActivated}) {
        Connect(tree, signal, this, [this](const QTreeWidgetItem* node) {
            ShowDays({node->data(0, kFromRole).toDate(), node->data(0, kToRole).toDate()});
        });
    }
    return tree;
}

void Trecord_frm::ShowDays(const DayRange& days) {
    Dates().SetDays(days);
    Query();
}

void Trecord_frm::Query() {
    OperationLogFilter filter{Days()};
    if (operator_->currentIndex() > 0) filter.operator_name = operator_->currentText();
    grid_->SetRows(QueryOperationLog(dm_, filter));
    shown_ = filter;
}

void Trecord_frm::ClearShown() {
    if (!Confirm(this, "是否清除查询到的记录？") || grid_->IsEmpty()) return;
    ClearOperationLog(dm_, shown_, grid_->AllRows().last().Id());
    grid_->SetRows(QueryOperationLog(dm_, shown_));
}

}  // namespace mensaro
