/*
 * Shows one table's bill with its totals and the checkout button. ShowTable sets the labels, loads
 * the lines into the grid and lets UpdateBillTotals add them up from there, without a second
 * query. The commands on a line come back to ShowTable through Reload.
 */
#include "tableservice/bills/ui/bill_panel.h"

#include <QBoxLayout>

#include "core/logs.h"
#include "platform/ui/grid_commands.h"
#include "tableservice/bills/bill_lines.h"

namespace mensaro {
namespace {

Columns LineColumns() {
    return {TextColumn("zt", "状态").Footer("合计"),
            TextColumn("sp_mingcheng", "商品名称"),
            TextColumn("sp_danwei", "单位"),
            MoneyColumn("danjia", "单价"),
            NumberColumn("zhekou", "折扣"),
            NumberColumn("shuliang", "数量").Sum(),
            MoneyColumn("jine", "金额").Sum(),
            TextColumn("bz", "客户要求"),
            TextColumn("qtzt", "说明")};
}

// The marks are in the last column, which a small screen shows only after scrolling.
RowColors ColorsOf(const Row& line) {
    // Tested first, so a returned line has the alert colour whatever its mark. An invalid QColor
    // stands for no colour of its own.
    if (IsReturnedLine(line)) return {colors::kAlert, {}};
    return {line.Text("qtzt") == line_mark::kGiven ? colors::kAccent : QColor(), {}};
}

}  // namespace

BillPanel::BillPanel(Tdm& dm, KitchenQueue& kitchen, Action checkout)
    : dm_(dm),
      kitchen_(kitchen),
      grid_(new DataGrid("lines", LineColumns())),
      lbltw_yg_(Named("lbltw_yg", NewLabel({}, "heading"))),
      lbltw_mc_(Named("lbltw_mc", NewLabel({}))),
      lblxsc_zsl_(Named("lblxsc_zsl", NewLabel({}))),
      lblxsc_zje_(Named("lblxsc_zje", NewLabel({}))),
      lblZongJinE_(Named("lblZongJinE", NewLabel({}, "figure"))) {
    grid_->SetRowColors(ColorsOf);
    grid_->SetPopup(NewLineMenu());
    // With an ignored width a long name is cut off instead of widening the panel.
    for (QLabel* label : {lbltw_yg_, lbltw_mc_})
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QPushButton* pay = MakePrimary(NewButton("结账", "money", std::move(checkout)));
    pay->setFixedSize(150, 50);
    pay->setStyleSheet("font-size: 19px; min-height: 36px");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(lbltw_yg_);
    layout->addWidget(SideBySide({{lbltw_mc_, 1}, lblxsc_zsl_, lblxsc_zje_}));
    layout->addWidget(grid_, 1);
    // The buttons follow the grid's current line, so grid_ must exist by now.
    layout->addWidget(NewLineButtons());
    layout->addWidget(SideBySide({NewLabel("总金额："), lblZongJinE_, nullptr, pay}));
    setMinimumWidth(400);
}

// Reload passes table_ itself, so both names may mean one object. The old bill must therefore be
// compared before table_ is assigned. For the same bill the old lines stay until the new ones are
// loaded.
void BillPanel::ShowTable(const std::optional<TZYClass>& table, Display display) {
    // Emptied first, so that a failing query never leaves one party's lines under another's name.
    if (!table || !table_ || table->zdh != table_->zdh) grid_->SetRows({});
    table_ = table;
    const QString waiter = table && table->IsOpen() ? "  负责员工：" + table->yg_mingcheng : QString();
    lbltw_yg_->setText(table ? "台位：" + table->zbianhao + waiter : QString());
    lbltw_mc_->setText(table ? "台位别名：" + table->mingcheng : QString());
    // The query comes after the labels: if it throws, they name the new table over an empty grid.
    grid_->SetRows(table && table->HasBill() ? LinesOfBill(dm_, table->zdh) : Rows());
    UpdateBillTotals(display);
}

void BillPanel::UpdateBillTotals(Display display) {
    // Formatted once for the label, the large figure and the customer display, so that all show
    // the same amount: lines of 38 and 12 give 50 in each.
    const QString amount = FormatMoney(Sum(grid_->AllRows(), "jine"));
    lblxsc_zsl_->setText("消费总数量：" + FormatNumber(Sum(grid_->AllRows(), "shuliang")));
    lblxsc_zje_->setText("消费总金额：" + amount);
    lblZongJinE_->setText(amount);
    if (display == Display::Update) dm_.display.Show(amount);
}

void BillPanel::RestoreLayout() {
    SetupGrid(dm_, *grid_);
}

void BillPanel::SaveLayoutQuietly() const {
    // An Error goes to the log and not to the caller, so a layout that cannot be saved does not
    // hold it up.
    try {
        IniFile layouts = GridLayouts(dm_);
        grid_->SaveLayout(layouts, window()->objectName());
    } catch (const Error& error) {
        WriteErrorLog(dm_, error.Text());
    }
}

}  // namespace mensaro
